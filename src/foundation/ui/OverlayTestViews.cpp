/*
 * Runs two manual test scenes: one turns number keys into calls on the shared loading overlay, the
 * other turns a button press into a toast with the matching text.
 */
#include "foundation/ui/OverlayTestViews.h"

#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/SimpleLoading.h"
#include "foundation/ui/ToastMessage.h"

using namespace Engine;

namespace KorvelAssets::Loading {

void TestMain::Describe(Fields<TestMain>& field) { ENGINE_FIELDS(field, BTN_Test); }

void TestMain::OnFirstFrame() {
  BTN_Test->onClick.Clear();
  BTN_Test->onClick.Listen([] {});
}

void TestMain::OnUpdate() {
  constexpr float FADE_SECONDS = 0.25f;
  // Each branch returns, so one frame acts on one key at most, and the first in this order wins.
  if (Input::KeyDown(Key::Digit1)) return SimpleLoading::Instance().ShowFullScreen(FADE_SECONDS);
  if (Input::KeyDown(Key::Digit2)) return SimpleLoading::Instance().HideFullScreen(FADE_SECONDS);
  if (Input::KeyDown(Key::Digit4)) return SimpleLoading::Instance().ShowPartOfScreen();
  if (Input::KeyDown(Key::Digit5)) return SimpleLoading::Instance().HidePartOfScreen();
}

}  // namespace KorvelAssets::Loading

namespace KorvelAssets::UI {

void ToastMessageTestView_Base::Describe(Fields<ToastMessageTestView_Base>& field) {
  ENGINE_FIELDS(field, LIST_BTN_ShowMessage, LIST_TMP_Message);
}

void ToastMessageTestView::OnButtonEvent(Button& button) {
  // Buttons and texts pair up by index, and the shorter list sets the limit: with three buttons
  // and two texts, the third button shows nothing.
  for (size_t i = 0; i < std::min(LIST_BTN_ShowMessage.size(), LIST_TMP_Message.size()); ++i) {
    if (LIST_BTN_ShowMessage[i] == &button) return ToastMessage::Show(LIST_TMP_Message[i]->GetText());
  }
}

}  // namespace KorvelAssets::UI
