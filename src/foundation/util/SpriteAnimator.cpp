#include "foundation/util/SpriteAnimator.h"

#include "engine/core/Fields.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

using namespace Engine;

namespace Korvel::Util {

void SpriteAnimator::Describe(Fields<SpriteAnimator>& field) {
  field.Base<SpriteImport>();
  ENGINE_FIELDS(field, m_SetNativeSize, m_Loop, playOnAwake, m_Image, m_Renderer, m_Interval);
}

void SpriteAnimator::OnEnable() {
  if (playOnAwake) Play(m_Loop);
}

void SpriteAnimator::Play(bool inLoop) {
  StopAllRoutines();
  StartRoutine(Co_Sprite(inLoop));
}

Routine SpriteAnimator::Co_Sprite(bool inLoop) {
  do {
    for (size_t i = 0; i < m_Sprites.size(); ++i) {
      ShowSprite(m_Sprites[i]);
      co_await Seconds(m_Interval);
    }
  } while (inLoop && !m_Sprites.empty());
}

void SpriteAnimator::ShowSprite(const std::shared_ptr<Texture>& sprite) {
  if (m_Renderer) m_Renderer->picture = sprite;
  if (!m_Image) return;
  m_Image->SetPicture(sprite);
  Rect* rect = m_Image->Owner().Get<Rect>();
  if (m_SetNativeSize && sprite && rect) rect->SetSize(sprite->Size());
}

}  // namespace Korvel::Util
