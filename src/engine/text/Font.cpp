/*
 * Picks for each character the first listed face that has it, opening font files only as the
 * search reaches them, and supplies the default font and text style.
 */
#include "engine/text/Font.h"

#include "engine/core/Fields.h"
#include "engine/resources/Resources.h"
#include "engine/text/Face.h"
#include "engine/text/Typesetter.h"

namespace Engine {
namespace {

template <class T>
std::shared_ptr<T> LoadOrEmpty(std::string_view path) {
  // An asset that does not load is replaced by a default one, so callers get no null; such a font
  // has no faces.
  auto asset = Resources::Load<T>(path);
  return asset ? asset : std::make_shared<T>();
}

}  // namespace

void Font::Describe(Fields<Font>& field) { field("faces", &Font::_faces); }
void Font::Source::Describe(Fields<Source>& field) { ENGINE_FIELDS(field, file, index, weight, spacing, scale); }

std::shared_ptr<Font> Font::Default() { return LoadOrEmpty<Font>("Fonts/Default"); }

Face* Font::FaceFor(char32_t character) {
  for (Source& source : _faces) {
    // An empty optional means not tried yet, a null inside it means tried and failed, so a bad
    // file is not opened again for each character.
    if (!source.face)
      source.face = Face::Open(source.file, source.index, {source.weight, source.spacing, source.scale});
    if (*source.face && (*source.face)->Has(character)) return *source.face;
  }
  return nullptr;
}

void Font::WarmUp(std::string_view text) {
  for (const PlacedGlyph& glyph : Typeset(text, *this, {.wraps = false}).glyphs) glyph.face->Sprite(glyph.index);
}

void TextStyle::Describe(Fields<TextStyle>& field) {
  ENGINE_FIELDS(field, outline, outlineColor, drop, dropColor, shade);
}

std::shared_ptr<TextStyle> TextStyle::Default() { return LoadOrEmpty<TextStyle>("Fonts/Styles/Outlined"); }

}  // namespace Engine
