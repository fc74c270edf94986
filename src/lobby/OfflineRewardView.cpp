/*
 * Works out the coins for the time away, shows them in a popup and pays them plain or multiplied
 * after a video. Init sets the amount, Show starts two routines that bring in the plain claim
 * button late and animate the window once loading has ended, and a claim pays, saves and hides.
 * _isInputBlocked drops presses during a video and after a claim, until the next Show clears it.
 */
#include "lobby/OfflineRewardView.h"

#include <algorithm>

#include "app/ads/AdsHelper.h"
#include "app/ads/WatchVideo.h"
#include "app/localize/LocaleHelper.h"
#include "app/localize/LocaleKey.h"
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "app/startup/Loader.h"
#include "app/statics/CampaignRows.h"
#include "app/statics/DataBase.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/CoinHud.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::User;
using Korvel::Localize::LocaleHelper;
using KorvelAssets::Common::AdsHelper;
using Quorbit::Common::UserData;

namespace Quorbit::Lobby::UI {

void OfflineRewardView_Base::Popup::Describe(Fields<Popup>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, AMT_Window, BTN_ClaimRewardAd, BTN_ClaimReward, TMP_WelcomeBack, TMP_WhileYouAreAway,
                TMP_RewardAmount, TMP_Double, TMP_Claim);
}

void OfflineRewardView_Base::Describe(Fields<OfflineRewardView_Base>& field) {
  ENGINE_FIELDS(field, IMG_FullscreenDim, CLS_Popup);
}

int OfflineRewardView::GetOfflineRewardAmount() {
  // Only full intervals count: 95 minutes away make 3 steps of 30, while 29 minutes make none and
  // so earn nothing.
  const int steps = UserData::GetCurrentOfflineMinute() / REWARD_INCREASE_INTERVAL_MINUTE;
  const int level = UserData::UpgradeOfflineReward();
  if (level <= 0 || steps <= 0) return 0;

  const auto rows = DataBase::GetValues<Upgrade>();
  const auto row = std::ranges::find(rows, level, &Upgrade::level);
  // A level without a row in the table pays 0. With 40 coins a step, 3 steps pay 120, and 20 steps
  // would pay 800 but are capped at 500.
  return row == rows.end() ? 0 : std::clamp(SaturatingMultiply(steps, (*row)->offline_reward), 0, MAX_REWARD_AMOUNT);
}

void OfflineRewardView::Init(CoinHud* coinHud) {
  LocaleHelper::Localize(CLS_Popup.TMP_WelcomeBack, LocaleKey::OFFLINE_REWARD_WELCOME);
  LocaleHelper::Localize(CLS_Popup.TMP_WhileYouAreAway, LocaleKey::OFFLINE_REWARD_WHILE);
  LocaleHelper::Localize(CLS_Popup.TMP_Double, LocaleKey::OFFLINE_REWARD_DOUBLE);
  LocaleHelper::Localize(CLS_Popup.TMP_Claim, LocaleKey::OFFLINE_REWARD_CLAIM);
  Hide();
  SetOfflineRewardAmount(GetOfflineRewardAmount());
  _isInitialized = true;
  _coinHud = coinHud;
  ++_initCallCount;
}

void OfflineRewardView::SetOfflineRewardAmount(int amount) {
  _offlineRewardAmount = amount;
  CLS_Popup.TMP_RewardAmount->SetText(std::to_string(amount));
}

void OfflineRewardView::Show(std::function<void()> onHide) {
  Owner().SetActive(true);
  _isInputBlocked = false;
  _onHide = std::move(onHide);
  SetIsVisible(true);
}

void OfflineRewardView::Hide() {
  SetIsVisible(false);
  Owner().SetActive(false);
  if (_onHide) _onHide();
}

void OfflineRewardView::SetIsVisible(bool value) {
  Engine::Show(IMG_FullscreenDim, value);
  Engine::Show(CLS_Popup.GO_Self, value);
  if (!value) return;

  Engine::Show(CLS_Popup.BTN_ClaimReward, false);
  // A routine left from an earlier show could otherwise reveal the plain claim button before the
  // new delay has passed.
  showNormalRewardButtonCoroutine.Stop();
  showNormalRewardButtonCoroutine = StartRoutine(CO_ShowNormalRewardButton(REWARD_NORMAL_SHOW_DELAY));
  waitForLoaderEndCoroutine.Stop();
  waitForLoaderEndCoroutine = StartRoutine(CO_WaitForLoaderEnd());
}

Routine OfflineRewardView::CO_ShowNormalRewardButton(float delay) {
  co_await Seconds(delay);
  Engine::Show(CLS_Popup.BTN_ClaimReward, true);
}

Routine OfflineRewardView::CO_WaitForLoaderEnd() {
  while (!Korvel::Core::Loader::IsDone()) co_await NextFrame();
  CLS_Popup.AMT_Window->SetTrigger("Pressed");
}

void OfflineRewardView::OnButtonEvent(Button& button) {
  if (_isInputBlocked) return;
  if (_coinHud) {
    _coinHud->SetSpreadCenter_WorldPosition_WithoutZ(button.Owner().Position());
  } else {
    Log::Warning("OfflineRewardView: CoinHud를 찾을 수 없음.");
  }

  if (&button == CLS_Popup.BTN_ClaimReward) {
    Claim(1);
  } else if (&button == CLS_Popup.BTN_ClaimRewardAd) {
    // Further presses are dropped while the video runs. Without a reward the block is lifted and
    // the popup stays open for another try; with one, Claim sets the block again at once.
    _isInputBlocked = true;
    WatchVideo(*this, AdsHelper::ShowRewardedVideo_OfflineBonus, [this](bool isRewarded) {
      _isInputBlocked = false;
      if (isRewarded) Claim(REWARD_AD_MULTIPLIER);
    });
  }
}

void OfflineRewardView::Claim(float multiplier) {
  _isInputBlocked = true;
  GainAndSaveReward(TruncateToInt(multiplier * static_cast<float>(_offlineRewardAmount)));
  Hide();
}

void OfflineRewardView::GainAndSaveReward(int rewardAmount) {
  const bool wasImmediate = _coinHud && _coinHud->UseImmediatelyRefresh();
  // AddCoin has to reach the counter while its immediate mode is off. A counter that was not in
  // that mode, or is absent, is left alone on both sides of the payment.
  if (wasImmediate) _coinHud->SetUseImmediatelyRefresh(false);
  User::AddCoin(rewardAmount);
  User::Save();
  UserData::SaveCurrentTime();
  if (wasImmediate) _coinHud->SetUseImmediatelyRefresh(true);
}

}  // namespace Quorbit::Lobby::UI
