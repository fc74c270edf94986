/*
 * Fills the connection notice with localized text and passes its button on to the callback given
 * to Init. The loading cover goes up before the repeated test and is taken down here only when
 * that test fails; after a success this is left to the callback's owner.
 */
#include "lobby/OfflineNotiView.h"

#include "app/localize/LocaleHelper.h"
#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "foundation/ui/SimpleLoading.h"

using namespace Engine;
using Korvel::Localize::LocaleHelper;
using Korvel::Statics::LocaleKey;
using KorvelAssets::Loading::SimpleLoading;

namespace Quorbit::OnlineCheck::UI {

void OfflineNotiView_Base::Describe(Fields<OfflineNotiView_Base>& field) {
  ENGINE_FIELDS(field, TMP_Title, TMP_Message, TMP_TryAgain, BTN_TryAgain);
}

void OfflineNotiView::OnFirstFrame() {
  constexpr Vec2 BUTTON_POSITION{0, -96.5f};
  LocaleHelper::Localize(TMP_Title, LocaleKey::OFFLINENOTI_TITLE);
  LocaleHelper::Localize(TMP_Message, LocaleKey::OFFLINENOTI_MSG);
  LocaleHelper::Localize(TMP_TryAgain, LocaleKey::OFFLINENOTI_TRYAGAIN);
  BTN_TryAgain->Owner().Get<Rect>()->SetAnchoredPosition(BUTTON_POSITION);
}

void OfflineNotiView::OnButtonEvent(Button& button) {
  // Without a callback the press is ignored, so no loading cover goes up that nothing would take
  // down.
  if (&button != BTN_TryAgain || !_onCheckAgain) return;
  SimpleLoading::Instance().ShowPartOfScreen();
  _onCheckAgain([] { SimpleLoading::Instance().HidePartOfScreen(); });
}

}  // namespace Quorbit::OnlineCheck::UI
