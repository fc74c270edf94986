#pragma once

#include "app/ads/IAdapter.h"
#include "sdk/AdMediation.h"

namespace Korvel::Ads::Adapter {

/// The adapter over the ad mediation. It keeps an interstitial and a rewarded video loaded or loading, turns the
/// service's events into the one answer that each request waits for, and reports them to analytics.
///
/// A request is pending while its callback is set. All waits are in scaled time. An empty ad unit id switches its
/// format off.
class ApplovinAdapter final : public IAdapter {
 public:
  /// It hears the service for as long as `owner` lives.
  explicit ApplovinAdapter(const Engine::Entity& owner) : _owner(owner) {}

  void OnApplicationPause(bool pauseStatus) override;
  void Init() override;

  void LoadBanner(AdManager::BannerPosiiton position) override;
  void HideBanner() override;
  /// Shows the banner that `LoadBanner` created, now or when it has loaded.
  void ShowBanner() override;

  void LoadInterstitial() override;
  /// Dropped without an answer while any other request is pending.
  void ShowInterstitial(AdManager::InterstitialCallback callback, const std::string& interstitialPlacement,
                        bool waitUntilLoaded, float timeOut) override;
  void HideInterstitial() override;
  void CancelInterstitial() override { DispatchInterstitial(false); }
  bool IsInterstitialReady() const override;
  /// Ends the pending request with that answer.
  void DispatchInterstitial(bool isShowed);

  bool IsRewardedVideoReady() const override;
  /// Takes the place of a pending request, which is never answered.
  void ShowRewardedVideo(AdManager::RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                         float timeOut) override;

 private:
  static std::string InterstitialAdUnitId();
  static std::string RewardedAdUnitId();
  static std::string BannerAdUnitId();

  template <class... Args>
  void Hear(Engine::Event<Args...>& event, void (ApplovinAdapter::*handler)(Args...));
  void OnSdkInitialized();

  void HearInterstitials();
  void BeginInterstitial(AdManager::InterstitialCallback callback, std::string placement, bool waitUntilLoaded,
                         float timeOut);
  void InterstitialAdReadyEvent(const Sdk::AdInfo& ad);
  void InterstitialAdLoadFailedEvent(const Sdk::AdError& error);
  void InterstitialAdShowFailedEvent(const Sdk::AdError& error);
  void InterstitialAdClosedEvent(const Sdk::AdInfo& ad);
  void HandleAdRevenuePaidEvent_Interstitial(const Sdk::AdInfo& ad);
  void InterstitialAdOpenedEvent(const Sdk::AdInfo& ad);
  void InterstitialAdClickedEvent(const Sdk::AdInfo& ad);

  void HearRewardedVideos();
  void LoadRewardedVideo();
  bool TryPlayRewardedVideo();
  Engine::Routine Co_WaitForRewardedVideo(float timeOut);
  void CancelRewardedVideo();
  void DispatchRewardedVideo();
  void OnRewardedAdLoadedEvent(const Sdk::AdInfo& ad);
  void OnRewardedAdDisplayedEvent(const Sdk::AdInfo& ad);
  void OnRewardedAdFailedEvent(const Sdk::AdError& error);
  void RewardedVideoAdShowFailedEvent(const Sdk::AdError& error);
  void RewardedVideoAdRewardedEvent(const Sdk::AdReward& reward);
  void RewardedVideoAdClickedEvent(const Sdk::AdInfo& ad);
  void RewardedVideoAdClosedEvent(const Sdk::AdInfo& ad);
  void HandleAdRevenuePaidEvent_Reward(const Sdk::AdInfo& ad);

  void HearBanners();
  void BannerAdLoadedEvent(const Sdk::AdInfo& ad);
  void BannerAdLoadFailedEvent(const Sdk::AdError& error);
  void BannerAdClickedEvent(const Sdk::AdInfo& ad);
  void HandleAdRevenuePaidEvent_Banner(const Sdk::AdInfo& ad);

  const Engine::Entity& _owner;
  bool _isInitialized = false;

  bool _bannerLoaded = false;
  bool _bannerShow = false;  // The game wants it seen.
  AdManager::BannerPosiiton _bannerPosition = AdManager::BannerPosiiton::TOP;

  std::string _interstitialPlacement;
  bool _interstitialShow = false;  // The next one to load is shown.
  AdManager::InterstitialCallback _interstitialCallback;
  Engine::RoutineHandle _interstitialTimeOut;
  int _retryAttempt = 0;  // Failed loads in a row.

  AdManager::RewardedCallback _rewardedVideoCallback;
  bool _isRewarded = false;
  std::string _rewardedPlacement;
  float _dealyedLoadTimeRewardedVideo = 0;  // Seconds before the next load may start.
  Engine::RoutineHandle _rewardedWait;      // The pending request's wait for its video, or for a late reward.
};

}  // namespace Korvel::Ads::Adapter
