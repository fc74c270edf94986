#pragma once

#include <vector>

#include "foundation/ui/UIBase.h"

namespace Engine {
class Text;
}

namespace KorvelAssets::Loading {

/// The scene "LoadingTest": the keys 1 and 2 show and hide the blind, 4 and 5 the spinner. Its button does nothing; it
/// is there to see that presses do not get through.
class TestMain final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<TestMain>& field);

  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  Engine::Ref<Engine::Button> BTN_Test;
};

}  // namespace KorvelAssets::Loading

namespace KorvelAssets::UI {

class ToastMessageTestView_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<ToastMessageTestView_Base>& field);

  std::vector<Engine::Ref<Engine::Button>> LIST_BTN_ShowMessage;
  std::vector<Engine::Ref<Engine::Text>> LIST_TMP_Message;
};

/// The scene "ToastMessageTest": each button shows its text as a toast.
class ToastMessageTestView final : public ToastMessageTestView_Base {
 public:
  void OnButtonEvent(Engine::Button& button) override;
};

}  // namespace KorvelAssets::UI
