#include "foundation/util/SpriteImport.h"

#include "engine/core/Fields.h"
#include "engine/render/Texture.h"
#include "foundation/util/Texts.h"

using namespace Engine;

namespace Korvel::Util {
namespace {

/// Letter case only settles ties, lower case first.
bool ComesBefore(const std::string& a, const std::string& b) {
  const int order = ToLower(a).compare(ToLower(b));
  return order != 0 ? order < 0 : a > b;
}

}  // namespace

void SpriteImport::SpriteInfo::Describe(Fields<SpriteInfo>& field) { ENGINE_FIELDS(field, name, scale_x, scale_y); }

void SpriteImport::Describe(Fields<SpriteImport>& field) { ENGINE_FIELDS(field, m_Sprites, m_Names, m_SpriteInfoList); }

std::shared_ptr<Texture> SpriteImport::GetSprite(std::string_view name) const {
  const size_t index = std::ranges::find(m_Names, name) - m_Names.begin();
  return index < m_Names.size() && index < m_Sprites.size() ? m_Sprites[index] : nullptr;
}

void SpriteImport::Sort() {
  std::vector<std::string> names = m_Names;
  std::ranges::sort(names, ComesBefore);
  if (!_ascending) std::ranges::reverse(names);
  _ascendingSymbol = std::exchange(_ascending, !_ascending);

  std::vector<std::shared_ptr<Texture>> sprites;
  for (const std::string& name : names) sprites.push_back(GetSprite(name));
  m_Sprites = std::move(sprites);
  m_Names = std::move(names);
}

std::string_view SpriteImport::GetSortSymbol() const {
  if (!_ascendingSymbol) return {};
  return *_ascendingSymbol ? " ▲" : " ▼";
}

}  // namespace Korvel::Util
