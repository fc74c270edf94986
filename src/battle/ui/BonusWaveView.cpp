/*
 * Shows the coin counter of a bonus world and then a popup that pays the coins, plainly or through
 * a video. Init stores the two paying actions and hides the view, ShowCounter and Refresh show the
 * running count, and ShowPopup starts slow motion and a countdown. A button press or the end of
 * the countdown leads to Choose, which runs one of the actions. PopupOff drops both actions, ends
 * the slow motion and restores the coin display's setting. Init must run before the others, since
 * it supplies the coin display and the actions.
 */
#include "battle/ui/BonusWaveView.h"

#include "app/localize/LocaleHelper.h"
#include "app/localize/LocaleKey.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/TimeManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lobby/CoinHud.h"

using namespace Engine;
using Korvel::Localize::LocaleHelper;
using Korvel::Statics::LocaleKey;

namespace Quorbit {
namespace {

constexpr float POPUP_SLOW_MOTION = 0.005f;

}  // namespace

void BonusWaveView_Base::BonusCoinCounter::Describe(Fields<BonusCoinCounter>& field) {
  ENGINE_FIELDS(field, GO_Self, RTF_Self, ANI_GemIcon, AMT_BonusCoinCounter, TMP_EarningMsg, TMP_EarningCoinAmount);
}

void BonusWaveView_Base::BonusPopup::Describe(Fields<BonusPopup>& field) {
  field.Base<BonusCoinCounter>();
  ENGINE_FIELDS(field, AMT_BonusPopup, BTN_NoThanks, BTN_Ad, TMP_GetNothanks, TMP_MultipleAmount, TMP_GetAd);
}

void BonusWaveView_Base::Describe(Fields<BonusWaveView_Base>& field) {
  ENGINE_FIELDS(field, CLS_BonusPopup, CLS_BonusCoinCounter);
}

void BonusWaveView::Describe(Fields<BonusWaveView>& field) {
  field.Base<BonusWaveView_Base>();
  ENGINE_FIELDS(field, _popupTimer);
}

void BonusWaveView::Init(CoinHud* coinHud, std::function<void()> bonusAd, std::function<void()> bonusNormal) {
  _coinHud = coinHud;
  _bonusAd = std::move(bonusAd);
  _bonusNormal = std::move(bonusNormal);
  _popupTime = POPUP_TIME;
  Owner().SetActive(false);
}

void BonusWaveView::ShowCounter() {
  Owner().SetActive(true);
  CLS_BonusPopup.GO_Self->SetActive(false);
  CLS_BonusCoinCounter.GO_Self->SetActive(true);
  CLS_BonusCoinCounter.AMT_BonusCoinCounter->SetTrigger("Pressed");
  Refresh(0);
}

// The popup's amount is written here too, as ShowPopup does not set it: the popup opens with the
// last amount passed in.
void BonusWaveView::Refresh(int amount) {
  CLS_BonusCoinCounter.ANI_GemIcon->Restart();
  LocaleHelper::Localize(CLS_BonusCoinCounter.TMP_EarningMsg, LocaleKey::GATEOUT_BONUSGEM);
  CLS_BonusCoinCounter.TMP_EarningCoinAmount->SetText(std::to_string(amount));
  CLS_BonusPopup.TMP_EarningCoinAmount->SetText(std::to_string(amount));
}

void BonusWaveView::ShowPopup(int multiplier) {
  if (std::exchange(_popupOn, true)) return;
  // With no action left to pay, as after an earlier popup has closed, the view goes straight to
  // PopupOff, which still takes the character out of the bonus world. The flag is set before this
  // line because PopupOff does nothing without it.
  if (!_bonusNormal) return PopupOff();

  const BonusPopup& popup = CLS_BonusPopup;
  _coinHudBool = _coinHud->UseImmediatelyRefresh();
  Owner().SetActive(true);
  popup.GO_Self->SetActive(true);
  popup.AMT_BonusPopup->SetTrigger("Pressed");
  popup.AMT_BonusCoinCounter->SetTrigger("Pressed");
  popup.TMP_MultipleAmount->SetText(fmt::format("x{}", multiplier));
  LocaleHelper::Localize(popup.TMP_EarningMsg, LocaleKey::GATEOUT_BONUSGEM);
  LocaleHelper::Localize(popup.TMP_GetNothanks, LocaleKey::GATEOUT_GET_NOTHANKS);
  LocaleHelper::Localize(popup.TMP_GetAd, LocaleKey::GATEOUT_GET_ADS);
  CLS_BonusCoinCounter.GO_Self->SetActive(false);
  StartRoutine(Co_PopupTimer());
}

// The timer waits for a pending video: running out meanwhile would pay a second time.
Routine BonusWaveView::Co_PopupTimer() {
  TimeManager::Shared()->SlowMotion(TimeManager::UNTIL_ENDED, POPUP_SLOW_MOTION);
  while (_popupTime > 0 || _isInputBlocked) {
    // The countdown stands still during a video and goes on from the same value once UnblockInput
    // is called: with 4 seconds left before an unpaid video, 4 are left after it.
    if (!_isInputBlocked) _popupTime -= Time::Delta();
    _popupTimer->SetValue(_popupTime / POPUP_TIME);
    co_await NextFrame();
  }
  // Running out of time counts as pressing BTN_NoThanks, so the coins are still paid, without the
  // multiplier.
  Choose(*CLS_BonusPopup.BTN_NoThanks);
}

void BonusWaveView::OnButtonEvent(Button& button) {
  if (_popupOn && !_isInputBlocked) Choose(button);
}

void BonusWaveView::Choose(Button& button) {
  _coinHud->SetSpreadCenter_WorldPosition_WithoutZ(button.Owner().Position());
  _coinHud->SetUseImmediatelyRefresh(false);
  // Any button other than BTN_Ad takes the plain payment. The video branch leaves the popup open
  // with its input blocked, because the outcome comes later.
  if (&button == CLS_BonusPopup.BTN_Ad) {
    _isInputBlocked = true;
    const auto watch = _bonusAd;  // A copy: a video that answers at once closes the popup, which drops the action.
    watch();
  } else {
    _bonusNormal();
    PopupOff();
  }
}

void BonusWaveView::PopupOff() {
  // Clearing the flag first turns a repeated call into a no-op, so one popup leaves the bonus
  // world once.
  if (!std::exchange(_popupOn, false)) return;
  _bonusAd = _bonusNormal = nullptr;
  Owner().SetActive(false);
  TimeManager::Shared()->EndSlowMotion();
  Battle().OutAnotherDimension();
  _coinHud->SetUseImmediatelyRefresh(_coinHudBool);
}

}  // namespace Quorbit
