/*
 * Runs the two coin gifts of the lobby menu: extra coins for a video, and a time reward that
 * counts down and is then claimed plain or through a video. Co_CountTimeReward updates the
 * remaining time each frame, then stores the payout in _currentCoin, which both ways of claiming
 * read later. Closing a paid reward sets up the next one and starts the count-down again, and a
 * second routine restarts it when the day changes.
 */
#include "app/save/User.h"
#include "app/statics/RemoteConfig.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "lobby/AdditionalCoinEarningHelper.h"
#include "lobby/CoinHud.h"
#include "lobby/MiddleView.h"
#include "lobby/TimeRewardHelper.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::User;

namespace Quorbit::Lobby::UI {
namespace {

using ExtraCoins = AdditionalCoinEarningHelper::InLobby;
using TimeReward = TimeRewardHelper::InLobby;

constexpr int FALLBACK_OPEN_STAGE = 5;
constexpr float DAY_WATCH_SECONDS = 1;
constexpr float PLAIN_CLAIM_DELAY = 2;

// A config value of 0 falls back to stage 5. The comparison is strict, so with the fallback the
// reward is first offered at stage 6.
bool IsTimeRewardOffered() {
  const int openStage = GetRemoteConfigInt(RemoteConfig::BOSS_TUTORIAL_OPEN_STAGE);
  return (openStage != 0 ? openStage : FALLBACK_OPEN_STAGE) < User::Stage();
}

/// Has the next gain fly from the button, and gives the counter's setting to restore afterwards.
[[nodiscard]] bool FlyCoinsFrom(const Button& button, CoinHud& counter) {
  const bool wasImmediate = counter.UseImmediatelyRefresh();
  counter.SetSpreadCenter_WorldPosition_WithoutZ(button.Owner().Position());
  counter.SetUseImmediatelyRefresh(false);
  return wasImmediate;
}

}  // namespace

// Has to be read before ShowTimeRewardButton first moves the button, since this is the place it
// returns to.
void MiddleView::OnCreate() { _prevGetCoinPos = CLS_GetCoin.RTF_Self->AnchoredPosition(); }

void MiddleView::OnEnable() {
  if (!IsTimeRewardOffered()) return ShowTimeRewardButton(false);
  TimeRewardPauseWatch::Shared();
  InitTimeReward();
  StartRoutine(Co_IsNextDay());
}

void MiddleView::OnRewardButton(Button& button) {
  if (&button == CLS_GetCoin.BTN_Self) {
    WatchForCoins(button, ExtraCoins::TryEarnAdditionalCoin, [this] { Show(CLS_GetCoin.GO_Self, false); });
  } else if (&button == CLS_TimeRerward.BTN_Self && TimeReward::IsTimeup()) {
    StartRoutine(CO_ShowTimeRewardDone());
  } else if (&button == CLS_TimeRerward.BTN_Self) {
    Show(CLS_TimeRewardPopupWait.GO_Self, true);
  } else if (&button == CLS_TimeRewardPopupWait.BTN_Continue) {
    Show(CLS_TimeRewardPopupWait.GO_Self, false);
  } else if (&button == CLS_TimeRewardPopupDone.BTN_Claim) {
    ClaimTimeReward(button);
  } else if (&button == CLS_TimeRewardPopupDone.BTN_X2Get) {
    // The amount is copied at the press, so a count-down that rewrites _currentCoin during the
    // video does not change what this call is given.
    WatchForCoins(button, std::bind_front(TimeReward::TryEarnTimeReward2X, _currentCoin),
                  [this] { CloseTimeReward(); });
  }
}

void MiddleView::InitGetCoinClass() {
  const int amount = ExtraCoins::AdditionalCoinAmount();
  // Once the last earned stage equals the present one, the gift stays hidden until the player's
  // stage rises.
  Show(CLS_GetCoin.GO_Self, amount > 0 && ExtraCoins::LastAdditionalEarnedStage() < User::Stage());
  CLS_GetCoin.TMP_GetCoinValue->SetText(fmt::format("+{0}", amount));
}

void MiddleView::InitTimeReward() {
  _timeRewardCoroutine.Stop();
  _timeRewardCoroutine = StartRoutine(Co_CountTimeReward());
}

void MiddleView::ShowTimeRewardButton(bool isShown) {
  Show(CLS_TimeRerward.GO_Self, isShown);
  CLS_GetCoin.RTF_Self->SetAnchoredPosition(isShown ? _prevGetCoinPos : CLS_TimeRerward.RTF_Self->AnchoredPosition());
}

void MiddleView::SetTimeRewardDoneUI(bool value) {
  Show(CLS_TimeRerward.IMG_TimeBg, !value);
  Show(CLS_TimeRerward.TMP_LeftTime, !value);
  Show(CLS_TimeRerward.AMT_Alert, value);
}

Routine MiddleView::Co_CountTimeReward() {
  const bool isAnyLeft = TimeReward::TodayTimeRewardCount() < GetRemoteConfigInt(RemoteConfig::TIME_REWARD_COUNT);
  ShowTimeRewardButton(isAnyLeft);
  if (!isAnyLeft) co_return;

  SetTimeRewardDoneUI(false);
  TimeReward::Refresh();
  while (TimeReward::TimeRewardLeftTime() > 0) {
    const int seconds = TruncateToInt(TimeReward::TimeRewardLeftTime());
    // Whole seconds, rounded down: 125.9 seconds left read 02:05. Minutes do not roll over into
    // hours, so 3700 seconds read 61:40.
    const std::string time = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    CLS_TimeRerward.TMP_LeftTime->SetText(time);
    CLS_TimeRewardPopupWait.TMP_Time->SetText(time);
    TimeReward::RefreshLeftTime();
    co_await NextFrame();
  }

  TimeReward::SetTimeup();
  const int multiple = GetRemoteConfigInt(RemoteConfig::TIME_REWRAD_COIN_MULTIPLE);
  // Stage 12 with a multiple of 30 pays 360; a negative product pays 0.
  _currentCoin = std::max(0, SaturatingMultiply(User::Stage(), multiple));
  CLS_TimeRewardPopupDone.TMP_TimeReward->SetText(std::to_string(_currentCoin));
  SetTimeRewardDoneUI(true);
  // A player who has the wait popup open is taken straight to the claim popup.
  if (CLS_TimeRewardPopupWait.GO_Self->IsActiveSelf()) StartRoutine(CO_ShowTimeRewardDone());
}

Routine MiddleView::Co_IsNextDay() {
  while (true) {
    // InitTimeReward stops the running count-down first, so two of them never write the labels
    // together.
    if (TimeReward::IsNextDay()) InitTimeReward();
    co_await Seconds(DAY_WATCH_SECONDS);
  }
}

Routine MiddleView::CO_ShowTimeRewardDone() {
  Show(CLS_TimeRewardPopupWait.GO_Self, false);
  Show(CLS_TimeRewardPopupDone.GO_Self, true);
  co_await Seconds(PLAIN_CLAIM_DELAY);
  Show(CLS_TimeRewardPopupDone.BTN_Claim, true);
}

void MiddleView::ClaimTimeReward(const Button& button) {
  // The order matters: the counter leaves its immediate mode, the coins are paid, and only then is
  // the old setting put back.
  const bool wasImmediate = FlyCoinsFrom(button, *_coinHud);
  TimeReward::EarnTimeReward(_currentCoin);
  _coinHud->SetUseImmediatelyRefresh(wasImmediate);
  CloseTimeReward();
}

void MiddleView::CloseTimeReward() {
  Show(CLS_TimeRewardPopupDone.GO_Self, false);
  TimeReward::SetNextReward();
  InitTimeReward();
}

void MiddleView::WatchForCoins(const Button& button, const std::function<void(const VideoAnswer&)>& earn,
                               std::function<void()> onEarned) {
  const bool wasImmediate = FlyCoinsFrom(button, *_coinHud);
  // The setting is put back whether or not the video paid. onEarned runs only after a success, so
  // a failed video leaves the gift or the popup in place.
  WatchVideo(*this, earn, [this, wasImmediate, onEarned = std::move(onEarned)](bool isEarned) {
    _coinHud->SetUseImmediatelyRefresh(wasImmediate);
    if (isEarned) onEarned();
  });
}

}  // namespace Quorbit::Lobby::UI
