#pragma once

#include "engine/core/Math.h"
#include "foundation/ui/UIMono.h"

namespace Engine {
class CanvasGroup;
}

/// One of the coins that fly into a `CoinHud`. It glows more the nearer it comes.
class PartialCoin final : public Korvel::UI::UIMono {
 public:
  static void Describe(Engine::Fields<PartialCoin>& field);

  /// Parks it far outside the screen, without any glow.
  void Initialize();

  Engine::Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Engine::Vec2 position);
  Engine::Vec3 LocalScale() const;
  void SetLocalScale(Engine::Vec3 scale);
  void SetAdditiveAlpha(float progress);

 private:
  Engine::Ref<Engine::CanvasGroup> m_AdditiveGroup;
};
