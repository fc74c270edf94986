#pragma once

#include <functional>
#include <string>

namespace KorvelAssets::Common {

/// The game's ad placements: one entry for each place where an ad is offered. Any callback may be empty.
class AdsHelper {
 public:
  enum class EUpgradeType { level, offline, boss };

  /// Takes whether the reward was earned. It usually runs seconds later: hold scene objects in it by `Ref`.
  using RewardCallback = std::function<void(bool isRewarded)>;

  // Rewarded videos. All audio is paused until the callback runs.

  static void ShowRewardedVideo_IdleTreasureBox(const RewardCallback& onDone);
  static void ShowRewardedVideo_Upgrade(EUpgradeType upgradeType, const RewardCallback& onDone);
  static void ShowRewardedVideo_IngameReward(int multiply, const RewardCallback& onDone);
  static void ShowRewardedVideo_IngameBonusReward(int multiply, const RewardCallback& onDone);
  static void ShowRewardedVideo_ChangeSkinColor(const RewardCallback& onDone);
  static void ShowRewardedVideo_ShopGetMoreCoin(const RewardCallback& onDone);
  static void ShowRewardedVideo_ShopAdsItem(const std::string& itemName, const RewardCallback& onDone);
  static void ShowRewardedVideo_OfflineBonus(const RewardCallback& onDone);
  static void ShowRewardedVideo_SkipLevel(const RewardCallback& onDone);
  static void ShowRewardedVideo_Revive(const RewardCallback& onDone);
  static void ShowRewardedVideo_ShadowReward_GetIt(const RewardCallback& onDone);
  static void ShowRewardedVideo_ShadowReward_MorePercent(int increasePercent, const RewardCallback& onDone);
  static void ShowRewardedVideo_LobbyAdditionalCoin(const RewardCallback& onDone);
  static void ShowRewardedVideo_TimeReward(const RewardCallback& onDone);
  static void ShowRewardedVideo_IngameStartBoost(const RewardCallback& onDone);
  static void ShowRewardedVideo_GetMoreGoldKey(const RewardCallback& onDone);
  static void ShowRewardedVideo_BossBattleEnter_WithOutTicket(const RewardCallback& onDone);

  // Interstitials are requested, not awaited: the callback runs before the entry returns, whether or not an ad shows.

  static void ShowInterstitial_AfterIngameReward(const std::function<void()>& onDone);
  static void ShowInterstitial_AfterBossBattle(const std::function<void()>& onDone);

  // These ask only when an ad is already loaded.

  static void ShowInterstitial_OnExitShop();
  static void ShowInterstitial_AfterUpgrade();
  static void ShowInterstitial_OnLoadBuilding();

 private:
  static void ShowRewardedVideo_(const std::string& placement, const RewardCallback& onDone);
  static void ShowInterstitial_(const std::string& placement, const std::function<void()>& onDone);
  static void ShowInterstitialIfReady(const std::string& placement);
};

}  // namespace KorvelAssets::Common
