/*
 * Turns each ad offer in the game into a placement name and sends it down one of two shared paths.
 * The rewarded path pauses audio, reports the start, and on the answer resumes audio, records the
 * first reward and tells the caller whether it was earned. The interstitial path skips players
 * marked `NoAds` and otherwise leaves the decision to the gate in `AdManager`. Rewarded callbacks
 * wait for the outcome, interstitial ones do not.
 */
#include "app/ads/AdsHelper.h"

#include "app/ads/AdManager.h"
#include "app/analytics/Analytics.h"
#include "app/save/User.h"
#include "engine/audio/Audio.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"

using namespace Engine;
using Korvel::Ads::AdManager;
using Korvel::Core::Analytics;
using Korvel::Core::User;

namespace KorvelAssets::Common {

using Action = Analytics::Ad_Action;

// The order matters. A pending interstitial is called off before the video is requested, and audio
// is paused before the request because `AdManager` may answer at once. Pausing afterwards would
// then leave the game silent, as `finish` would already have run.
void AdsHelper::ShowRewardedVideo_(const std::string& placement, const RewardCallback& onDone) {
  AdManager::CancelInterstitial();
  Audio::SetPaused(true);
  Analytics::EVENT_AdReward(Action::start, placement, !User::IsRewardShown());

  // Captures by value: the placement is often a temporary string built by the entry, gone by the
  // time a video ends.
  const auto finish = [placement, onDone](AdManager::Code code) {
    Audio::SetPaused(false);
    // Anything but `REWARED` counts as not earned: an early close, a timeout and a failed load all
    // reach the caller as false.
    const bool isRewarded = code == AdManager::Code::REWARED;
    // Reported before the flag below is set, so the event for the very first earned reward still
    // carries true as its last argument. Later ones carry false.
    Analytics::EVENT_AdReward(isRewarded ? Action::rewarded : Action::close, placement, !User::IsRewardShown());
    if (isRewarded) User::SetIsRewardShown(true);
    if (onDone) onDone(isRewarded);
  };
  AdManager::ShowRewardedVideo(finish, placement, true, AdManager::LOAD_TIME_OUT);
}

// `onDone` runs exactly once on either path, if given: here for `NoAds` players, otherwise inside
// `ShowInterstitialByCondition`.
void AdsHelper::ShowInterstitial_(const std::string& placement, const std::function<void()>& onDone) {
  if (!User::NoAds()) {
    Analytics::EVENT_AdInterstitial(Action::prompt, placement);
    AdManager::ShowInterstitialByCondition(onDone, placement);
  } else if (onDone) {
    onDone();
  }
}

// When no ad is loaded this does nothing at all: the gate is not asked, so no quota is used, and
// no load is started.
void AdsHelper::ShowInterstitialIfReady(const std::string& placement) {
  if (AdManager::IsInterstitialReady()) ShowInterstitial_(placement, {});
}

void AdsHelper::ShowRewardedVideo_IdleTreasureBox(const RewardCallback& onDone) {
  ShowRewardedVideo_("arcade_chest", onDone);
}

// The enumerator's name becomes part of the placement, as in "upgrade_ad_boss", so renaming an
// `EUpgradeType` value changes what is reported.
void AdsHelper::ShowRewardedVideo_Upgrade(EUpgradeType upgradeType, const RewardCallback& onDone) {
  ShowRewardedVideo_(fmt::format("upgrade_ad_{}", EnumName(upgradeType)), onDone);
}

// The multiplier is part of the name: 3 gives "levelend_ad3x", so different multipliers are
// reported as separate placements.
void AdsHelper::ShowRewardedVideo_IngameReward(int multiply, const RewardCallback& onDone) {
  ShowRewardedVideo_(fmt::format("levelend_ad{}x", multiply), onDone);
}

void AdsHelper::ShowRewardedVideo_IngameBonusReward(int multiply, const RewardCallback& onDone) {
  ShowRewardedVideo_(fmt::format("ingame_gate{}x", multiply), onDone);
}

void AdsHelper::ShowRewardedVideo_ChangeSkinColor(const RewardCallback& onDone) {
  ShowRewardedVideo_("shop_color", onDone);
}

void AdsHelper::ShowRewardedVideo_ShopGetMoreCoin(const RewardCallback& onDone) {
  ShowRewardedVideo_("shop_gem", onDone);
}

// Each item gets a placement of its own; an item named "hat" gives "shop_ad_item_hat".
void AdsHelper::ShowRewardedVideo_ShopAdsItem(const std::string& itemName, const RewardCallback& onDone) {
  ShowRewardedVideo_("shop_ad_item_" + itemName, onDone);
}

void AdsHelper::ShowRewardedVideo_OfflineBonus(const RewardCallback& onDone) { ShowRewardedVideo_("offline", onDone); }

void AdsHelper::ShowRewardedVideo_SkipLevel(const RewardCallback& onDone) { ShowRewardedVideo_("skip_level", onDone); }

void AdsHelper::ShowRewardedVideo_Revive(const RewardCallback& onDone) {
  ShowRewardedVideo_("revive_stronger", onDone);
}

void AdsHelper::ShowRewardedVideo_ShadowReward_GetIt(const RewardCallback& onDone) {
  ShowRewardedVideo_("shadow_reward_getit", onDone);
}

// An increase of 20 gives "shadow_reward_plus20".
void AdsHelper::ShowRewardedVideo_ShadowReward_MorePercent(int increasePercent, const RewardCallback& onDone) {
  ShowRewardedVideo_(fmt::format("shadow_reward_plus{}", increasePercent), onDone);
}

void AdsHelper::ShowRewardedVideo_LobbyAdditionalCoin(const RewardCallback& onDone) {
  ShowRewardedVideo_("lobby_gem", onDone);
}

void AdsHelper::ShowRewardedVideo_TimeReward(const RewardCallback& onDone) {
  ShowRewardedVideo_("time_reward", onDone);
}

void AdsHelper::ShowRewardedVideo_IngameStartBoost(const RewardCallback& onDone) {
  ShowRewardedVideo_("start_boost", onDone);
}

void AdsHelper::ShowRewardedVideo_GetMoreGoldKey(const RewardCallback& onDone) {
  ShowRewardedVideo_("more_key", onDone);
}

void AdsHelper::ShowRewardedVideo_BossBattleEnter_WithOutTicket(const RewardCallback& onDone) {
  ShowRewardedVideo_("boss_enter", onDone);
}

// Uses the same name that `AdManager` falls back to for an empty placement, so the two can't be
// told apart in reports.
void AdsHelper::ShowInterstitial_AfterIngameReward(const std::function<void()>& onDone) {
  ShowInterstitial_("levelend", onDone);
}

void AdsHelper::ShowInterstitial_AfterBossBattle(const std::function<void()>& onDone) {
  ShowInterstitial_("boss_end", onDone);
}

void AdsHelper::ShowInterstitial_OnExitShop() {
  Log::Info("ShowInterstitial_OnExitShop");
  ShowInterstitialIfReady("shop_enter");
}

void AdsHelper::ShowInterstitial_AfterUpgrade() {
  Log::Info("ShowInterstitial_AfterUpgrade");
  ShowInterstitialIfReady("upgrade_end_ad");
}

void AdsHelper::ShowInterstitial_OnLoadBuilding() {
  Log::Info("ShowInterstitial_OnLoadBuilding");
  ShowInterstitialIfReady("buliding_load_ad");
}

}  // namespace KorvelAssets::Common
