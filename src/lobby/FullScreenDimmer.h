#pragma once

#include <functional>

#include "battle/Forward.h"
#include "foundation/ui/UIBase.h"

namespace Quorbit::Lobby::UI {

class FullScreenDimmer_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<FullScreenDimmer_Base>& field);

 protected:
  Engine::Ref<Engine::Image> IMG_FullscreenDim;
};

/// A layer that darkens the whole screen. Its callback runs whenever it hides, as it does at the end of either fade.
class FullScreenDimmer final : public FullScreenDimmer_Base {
 public:
  /// Leaves it clear and hidden.
  void Init();
  void Show(std::function<void()> onHide);
  void Hide();
  void SetDimAlpha(float a);
  /// From clear to dark.
  void FadeOut(std::function<void()> onHide) { Fade(0, 1, std::move(onHide)); }
  void FadeIn(std::function<void()> onHide) { Fade(1, 0, std::move(onHide)); }

 private:
  void Fade(float startAlpha, float destAlpha, std::function<void()> onHide);
  Engine::Routine CO_Fading(float startAlpha, float destAlpha, float fadingDuration);

  Engine::RoutineHandle _co_fading;
  std::function<void()> _onHide;
  float pastTime = 0;
};

}  // namespace Quorbit::Lobby::UI
