#pragma once

#include <functional>

#include "foundation/ui/UIBase.h"

namespace Engine {
class Text;
}

namespace Quorbit::ArcadeIdle::UI {

class TopView_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<TopView_Base>& field);

  Engine::Ref<Engine::Button> BTN_Option, BTN_NextLevel;
  Engine::Ref<Engine::Object> GO_GoldPanel;
  Engine::Ref<Engine::Text> TMP_Gold, TMP_NextLevel, TMP_Tutorial;
};

/// The town's HUD: the gold count, the options, and either the tutorial's guide or the way out. In content it is
/// `ArcadeTopView`, since the lobby has a `TopView` too.
class TopView final : public TopView_Base {
 public:
  static void Describe(Engine::Fields<TopView>& field);

  void Init(std::function<void()> onClickOption);
  void OnButtonEvent(Engine::Button& button) override;
  void SetTutorialView(bool isTutorialOver);
  void ActivateView(bool isOn);
  void SetGoldText(std::string goldText);

 private:
  void LeaveTown();

  std::function<void()> _onClickOption;
};

}  // namespace Quorbit::ArcadeIdle::UI
