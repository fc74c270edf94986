/*
 * Connects the bonus wave's coin count, its view and the player's account. Coins enter through
 * `AddBonusWaveCoin`, which updates the controller first and then the view. `OnFirstFrame` wires
 * the view's two reward buttons back to this class, and the ad button runs through `WatchAd`,
 * which grants the reward before it reports back.
 */
#include "battle/ui/BattleUIManager.h"

#include "app/ads/AdsHelper.h"
#include "app/ads/WatchVideo.h"
#include "app/save/User.h"
#include "battle/flow/BattleManager.h"
#include "battle/ui/BonusWaveView.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyUIMain.h"

using namespace Engine;
using Korvel::Core::User;
using KorvelAssets::Common::AdsHelper;

void BonusWaveController::AddCoin(int amount) { _earnedCoinCount = SaturatingAdd(_earnedCoinCount, amount); }

// The earned count is not cleared, so each call pays it again; call this once for a bonus wave.
void BonusWaveController::Pay(int multiplier) const {
  User::AddCoin(SaturatingMultiply(_earnedCoinCount, multiplier));
  User::Save();
}

void BonusWaveController::WatchAd(const Entity& owner, std::function<void(bool)> doneCallback) const {
  // The callback holds `this`, so the controller has to outlive the ad.
  Quorbit::WatchVideo(owner, std::bind_front(AdsHelper::ShowRewardedVideo_IngameBonusReward, AD_REWARD_MULTIPLIER),
                      [this, doneCallback = std::move(doneCallback)](bool isRewarded) {
                        // Granted before `doneCallback`, so the reward is already in place when
                        // the caller closes its popup. The callback runs with or without a reward.
                        if (isRewarded) GainRewardAd();
                        doneCallback(isRewarded);
                      });
}

namespace Quorbit {

void BattleUIManager::Describe(Fields<BattleUIManager>& field) {
  ENGINE_FIELDS(field, _bonusWaveView, resultPanel, goToNextStageText, stageNumText, totalDiaCountText,
                bonusDiaCountText, bossDiaCountText, TMP_AdsCoinAmount, totalDiaCountAnim, BTN_Ads, BTN_NextStage);
}

BattleUIManager* BattleUIManager::Shared() {
  // Logs but still returns null, so callers have to cope with that.
  if (!_shared) Log::Error("BattleUIManager instance does not exist");
  return _shared;
}

::CoinHud* BattleUIManager::CoinHud() const { return Battle().UIMain().CoinHud(); }

void BattleUIManager::OnFirstFrame() {
  SetUpResultPanel();
  _bonusWaveView->Init(
      CoinHud(), [this] { OnClickBonusWaveRewardAd(); }, [this] { OnClickBonusWaveRewardNormal(); });
}

bool BattleUIManager::IsBonusWavePopupOn() const { return _bonusWaveView->IsPopupOn(); }
void BattleUIManager::ShowBonusWaveUI() { _bonusWaveView->ShowCounter(); }
// Shows the same constant that `WatchAd` passes to the ad request, which keeps the offer and the
// request in step.
void BattleUIManager::ShowBonusWavePopup() { _bonusWaveView->ShowPopup(BonusWaveController::AD_REWARD_MULTIPLIER); }
void BattleUIManager::HideBonusWaveUI() { _bonusWaveView->Owner().SetActive(false); }

void BattleUIManager::AddBonusWaveCoin(int amount) {
  _bonusWaveController.AddCoin(amount);
  // Passes the new total, not the increase: 5 coins on top of 10 refresh the view with 15.
  _bonusWaveView->Refresh(_bonusWaveController.EarnedCoinCount());
}

void BattleUIManager::OnClickBonusWaveRewardAd() {
  _bonusWaveController.WatchAd(*this, [this](bool isRewarded) {
    // Input comes back whatever the outcome. Without a reward the popup stays open, so the player
    // can choose again.
    _bonusWaveView->UnblockInput();
    if (isRewarded) _bonusWaveView->PopupOff();
  });
}

}  // namespace Quorbit
