#pragma once

#include "foundation/util/SpriteImport.h"

namespace Engine {
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace Korvel::Util {

/// Shows its pictures one after another on an image widget, a sprite in the world, or both.
class SpriteAnimator final : public SpriteImport {
 public:
  static void Describe(Engine::Fields<SpriteAnimator>& field);

  /// Starts from the first picture. Without a loop the last one stays.
  void Play(bool inLoop);

  void OnEnable() override;

 private:
  Engine::Routine Co_Sprite(bool inLoop);
  void ShowSprite(const std::shared_ptr<Engine::Texture>& sprite);

  bool m_SetNativeSize = false;
  bool m_Loop = false;
  bool playOnAwake = false;
  Engine::Ref<Engine::Image> m_Image;
  Engine::Ref<Engine::SpriteRenderer> m_Renderer;
  float m_Interval = 0;  // seconds
};

}  // namespace Korvel::Util
