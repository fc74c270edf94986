#pragma once

#include "app/ads/IAdapter.h"

namespace Korvel::Ads::Adapter {

/// An adapter for running without any ad network: nothing is seen, and every show succeeds after a second.
class EditorAdapter final : public IAdapter {
 public:
  void OnApplicationPause(bool) override {}
  void Init() override {}
  void LoadBanner(AdManager::BannerPosiiton) override {}
  void HideBanner() override {}
  void ShowBanner() override {}
  void LoadInterstitial() override {}
  void ShowInterstitial(AdManager::InterstitialCallback callback, const std::string&, bool, float) override;
  void HideInterstitial() override {}
  void CancelInterstitial() override {}
  bool IsInterstitialReady() const override { return true; }
  bool IsRewardedVideoReady() const override { return true; }
  void ShowRewardedVideo(AdManager::RewardedCallback callback, const std::string&, bool, float) override;
};

}  // namespace Korvel::Ads::Adapter
