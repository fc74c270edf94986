#pragma once

#include "app/ads/AdManager.h"

namespace Korvel::Ads::Adapter {

/// What `AdManager` needs of an ad network. Any callback may be empty.
class IAdapter {
 public:
  virtual ~IAdapter() = default;

  virtual void OnApplicationPause(bool pauseStatus) = 0;
  virtual void Init() = 0;

  virtual void LoadBanner(AdManager::BannerPosiiton position) = 0;
  virtual void HideBanner() = 0;
  virtual void ShowBanner() = 0;

  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(AdManager::InterstitialCallback callback, const std::string& interstitialPlacement,
                                bool waitUntilLoaded, float timeOut) = 0;
  /// Forgets the pending request without an answer.
  virtual void HideInterstitial() = 0;
  /// Answers the pending request with false.
  virtual void CancelInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;

  virtual bool IsRewardedVideoReady() const = 0;
  virtual void ShowRewardedVideo(AdManager::RewardedCallback callback, const std::string& placement,
                                 bool waitUntilLoaded, float timeOut) = 0;
};

}  // namespace Korvel::Ads::Adapter
