/*
 * Runs a chest through offer, payout and rest. The foothold reports to the box: entering opens the
 * offer, leaving closes it, and staying starts the payout once the town is in the Stack state.
 * GetReward pours the coins, saves the gold, starts the rest and gives the town back to Movement.
 * _isAvailable is false from the start of the payout to the end of the rest, which keeps offers
 * and further payouts away.
 */
#include "arcadeidle/TreasureBox.h"

#include "app/services/HapticUtil.h"
#include "app/statics/RemoteConfig.h"
#include "arcadeidle/AI_Foothold.h"
#include "arcadeidle/ArcadeIdleManager.h"
#include "arcadeidle/StackPlace.h"
#include "arcadeidle/TreasureBoxView.h"
#include "battle/flow/BattleManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace Engine;
using namespace Korvel::Statics;
using namespace Quorbit::Common;

namespace Quorbit::ArcadeIdle {
namespace {

constexpr int PAYOUT_COINS = 50;
constexpr float PAYOUT_VOLUME = 2;
constexpr int REST_TICKS = 100;
constexpr float REST_TICK = 0.1f;  // seconds

// A negative configured reward counts as none.
int RewardAmount() { return std::max(0, GetRemoteConfigInt(RemoteConfig::IDLE_COIN_AD_REWARD)); }

}  // namespace

void TreasureBox::Describe(Fields<TreasureBox>& field) {
  ENGINE_FIELDS(field, foothold, _Popup, _timer, _timerImage, _boxOpenFx, _rewardGetFx, _treasureView, _getRewardSfx,
                _popupOpenSfx);
}

void TreasureBox::Init() {
  foothold->ReportTo(*this);
  _treasureView->Init(RewardAmount());
}

void TreasureBox::ShowOffer(bool isOn) {
  Show(_Popup, isOn);
  Show(_boxOpenFx, isOn);
}

void TreasureBox::Play(std::string_view state) {
  if (auto* animator = Owner().Get<Animator>()) animator->Play(state);
}

void TreasureBox::EnterProc() {
  if (!_isAvailable) return;
  ShowOffer(true);
  Play("Open");
  HapticUtil::Haptic(HapticPattern::LightImpact);
  PlaySfx(_popupOpenSfx);
}

void TreasureBox::ExitProc() {
  // During a payout the popup is already hidden, so stepping off the foothold does not cut the
  // Coin_Out animation short.
  if (_Popup->Owner().IsActiveSelf()) Play("Close");
  ShowOffer(false);
}

void TreasureBox::StayProc() {
  // The exchange stands last, so the box is used up only when the finger is lifted and the town is
  // in Stack. Later calls then find it false, and the reward is paid once.
  if (Town().IsTouching() || !Town().IsIn(GameStates::Stack) || !std::exchange(_isAvailable, false)) return;
  ShowOffer(false);
  Show(_rewardGetFx, true);
  StartRoutine(GetReward());
}

Routine TreasureBox::GetReward() {
  PlaySfx(_getRewardSfx, PAYOUT_VOLUME);
  Play("Coin_Out");
  ArcadeIdleManager& town = Town();
  // The flying coins count 1 each, so the rest is credited at once: of a reward of 200, 150 come
  // here and 50 with the coins.
  town.StackPlace().Credit(RewardAmount() - PAYOUT_COINS);
  for (_coinsToFly = PAYOUT_COINS; _coinsToFly > 0;) {
    // Lowered before the coin is counted, so that OnDisable, which credits what is left, never
    // pays for the same coin twice.
    --_coinsToFly;
    town.StackPlace().StackFrom(Owner().Position());
    co_await Seconds(StackPlace::POUR_INTERVAL);
  }
  Show(_rewardGetFx, false);
  Play("Close");
  // Saved after the last coin has been counted, so the whole reward is in the saved number.
  town.SaveGoldCount();
  StartRoutine(SetTimer());
  town.ChangeState(GameStates::Movement);
}

// A player who leaves the town in the middle of a payout has still earned all of it.
void TreasureBox::OnDisable() {
  if (_coinsToFly > 0) Town().StackPlace().Credit(std::exchange(_coinsToFly, 0));
}

Routine TreasureBox::SetTimer() {
  _timer->SetActive(true);
  // From 99 down to -1 makes 101 waits of 0.1 seconds, a rest of about ten seconds.
  for (int left = REST_TICKS - 1; left >= -1; --left) {
    _timerImage->SetFillAmount(static_cast<float>(left) / REST_TICKS);
    co_await Seconds(REST_TICK);
  }
  _timer->SetActive(false);
  _isAvailable = true;
}

}  // namespace Quorbit::ArcadeIdle
