/*
 * Runs the screen that offers the stage's picked-up item in return for videos. TryShow stores the
 * callback and fills in the count, and from then on the buttons drive it: keeping the item locks
 * them and asks TrialRewardManager for one payment, whose answer either updates the count or
 * switches to the final state with the next-level button. Each way out passes through Hide, which
 * reports back to the caller.
 */
#include "rewards/TrialRewardView.h"

#include "app/localize/LocaleHelper.h"
#include "app/save/User.h"
#include "app/statics/ItemRows.h"
#include "battle/flow/BattleManager.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/SimpleLoading.h"
#include "rewards/TrialRewardManager.h"
#include "shop/PurchaseManager.h"

using namespace Engine;
using Korvel::Localize::LocaleHelper;
using Korvel::Statics::LocaleKey;
using KorvelAssets::Loading::SimpleLoading;

namespace Quorbit::TrialReward::UI {
namespace {

/// The finish line has already raised the number.
int PlayedStage() { return SaturatingSubtract(Korvel::Core::User::Stage(), 1); }

}  // namespace

void TrialRewardView_Base::Describe(Fields<TrialRewardView_Base>& field) {
  ENGINE_FIELDS(field, BTN_KeepIt, BTN_NextLevel, BTN_NoThanks, TMP_Title, TMP_KeepIt, TMP_AdCount, TMP_NextLevel,
                TMP_NoThanks, TMP_HaveIt);
}

void TrialRewardView::Init() { Owner().SetActive(false); }

bool TrialRewardView::CanShow() const { return TrialRewardManager::Instance().IsRewardCollected(); }

bool TrialRewardView::TryShow(std::function<void()> onHide) {
  // Stored before the checks, since the Hide of a refused offer has to find it to call it.
  _onHideCallback = std::move(onHide);
  // A pickup outlasts a fall, and by the next try the player may have bought the last item on offer.
  if (!CanShow() || !RefreshAdCount()) {
    Hide();
    return false;
  }
  SetLocale();
  Show(TMP_HaveIt, false);
  Show(BTN_NextLevel, false);
  Owner().SetActive(true);
  return true;
}

// Looks the item up afresh each time, so the count belongs to the stage's current choice. An item
// with no payment record counts as 0 watched, which reads "0/3" for a cost of 3.
bool TrialRewardView::RefreshAdCount() {
  const auto* item = TrialRewardManager::Instance().TryGetSelectedReward(PlayedStage());
  if (!item) return false;
  const auto* payment = Shop::PurchaseManager::Instance().GetPaymentData(item);
  _currentAdCount = payment ? payment->AmountPayment : 0;
  _maxAdCount = item->cost;
  TMP_AdCount->SetText(fmt::format("{0}/{1}", _currentAdCount, _maxAdCount));
  return true;
}

void TrialRewardView::SetLocale() {
  LocaleHelper::Localize(TMP_Title, LocaleKey::IR_TITLE);
  LocaleHelper::Localize(TMP_KeepIt, LocaleKey::IR_KEEPIT);
  LocaleHelper::Localize(TMP_NoThanks, LocaleKey::IR_NOTHANKS);
  LocaleHelper::Localize(TMP_HaveIt, LocaleKey::IR_HAVEIT);
  LocaleHelper::Localize(TMP_NextLevel, LocaleKey::IR_NEXTLEVEL);
}

void TrialRewardView::OnButtonEvent(Button& button) {
  // While a payment is pending, presses are dropped without a sound, so a second one cannot start.
  if (_lockedButtons) return;
  PlaySfx(&button == BTN_NextLevel ? Battle().sfx_resultAndGetGem : Battle().sfx_touchButton);
  if (&button == BTN_KeepIt) return OnClickKeepIt();
  if (&button == BTN_NoThanks || &button == BTN_NextLevel) Hide();
}

void TrialRewardView::OnClickKeepIt() {
  _lockedButtons = true;
  SimpleLoading::Instance().ShowPartOfScreen();
  TrialRewardManager::Instance().TryUnlockSelectedReward(PlayedStage(), [self = Ref(this)](bool isPaid, bool isWorn) {
    // The loading cover belongs to no single screen, so it is taken down before the test for
    // whether this one still exists.
    SimpleLoading::Instance().HidePartOfScreen();
    if (!self) return;
    self->_lockedButtons = false;
    // Once worn, the item is owned and the stage's choice would move on, so the count is not
    // refreshed here.
    if (isWorn) return self->ShowHaveit();
    if (isPaid) self->RefreshAdCount();
  });
}

void TrialRewardView::ShowHaveit() {
  PlaySfx(Battle().sfx_powerUp);
  PlaySfx(Battle().applauseSFX);
  Show(BTN_KeepIt, false);
  Show(BTN_NoThanks, false);
  Show(TMP_HaveIt, true);
  Show(BTN_NextLevel, true);
}

void TrialRewardView::Hide() {
  Owner().SetActive(false);
  // The callback is emptied before it runs, so it is called once at most, and one that opens the
  // screen again can store a new callback without losing it.
  if (const auto onHide = std::exchange(_onHideCallback, nullptr)) onHide();
}

}  // namespace Quorbit::TrialReward::UI
