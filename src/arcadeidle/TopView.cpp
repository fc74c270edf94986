/*
 * Drives the town's HUD. Init sets the texts, keeps the options callback and shows the view;
 * StackPlace then pushes in the gold text whenever its count changes. The way out reports the
 * visit and hands the town over to its Exit state.
 */
#include "arcadeidle/TopView.h"

#include "app/analytics/AnalyticsHelper.h"
#include "app/localize/LocaleHelper.h"
#include "app/save/UserData.h"
#include "arcadeidle/ArcadeIdleManager.h"
#include "arcadeidle/StackPlace.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace Engine;
using Korvel::Localize::LocaleHelper;
using Korvel::Statics::LocaleKey;
using KorvelAssets::Common::AnalyticsHelper;

namespace Quorbit::ArcadeIdle::UI {

void TopView_Base::Describe(Fields<TopView_Base>& field) {
  ENGINE_FIELDS(field, BTN_Option, BTN_NextLevel, GO_GoldPanel, TMP_Gold, TMP_NextLevel, TMP_Tutorial);
}

void TopView::Describe(Fields<TopView>& field) { field.Base<TopView_Base>(); }

void TopView::Init(std::function<void()> onClickOption) {
  LocaleHelper::Localize(TMP_Tutorial, LocaleKey::ARCADE_TUTORIAL_GUIDE);
  LocaleHelper::Localize(TMP_NextLevel, LocaleKey::ARCADE_NEXTLEVEL_BTN);
  _onClickOption = std::move(onClickOption);
  ActivateView(true);
}

void TopView::OnButtonEvent(Button& button) {
  // The callback is tested too, because calling an empty std::function throws.
  if (&button == BTN_Option && _onClickOption) _onClickOption();
  if (&button == BTN_NextLevel) LeaveTown();
}

void TopView::LeaveTown() {
  // The event goes out before the state changes, so it carries the gold held at the moment of
  // leaving.
  AnalyticsHelper::SendEvent_FinishArcadeIdle(Common::UserData::NumberOfEnteredArcadeIdle(),
                                              Town().StackPlace().StackCount());
  // With the button gone, a second tap cannot report the same visit again.
  Show(BTN_NextLevel, false);
  Town().ChangeState(GameStates::Exit);
}

// Shows exactly one of the two: the guide while the tutorial runs, the exit button once it is
// over.
void TopView::SetTutorialView(bool isTutorialOver) {
  Show(TMP_Tutorial, !isTutorialOver);
  Show(BTN_NextLevel, isTutorialOver);
}

void TopView::ActivateView(bool isOn) { Owner().SetActive(isOn); }
void TopView::SetGoldText(std::string goldText) { TMP_Gold->SetText(std::move(goldText)); }

}  // namespace Quorbit::ArcadeIdle::UI
