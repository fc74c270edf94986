#pragma once

#include "sdk/AppOpenAds.h"

namespace Korvel::Ads {

/// Loads and shows the full-screen ad that greets the player, and reports what it pays.
class AppOpenAdManager {
 public:
  static AppOpenAdManager& Instance();

  bool IsAdAvailable() const { return ad != nullptr; }
  /// A failed load is not tried again.
  void LoadAd();
  void ShowAdIfAvailable();

 private:
  static std::string AD_UNIT_ID();

  void HandleAdDidPresentFullScreenContent();
  void HandleAdDidDismissFullScreenContent();
  void HandleAdFailedToPresentFullScreenContent(const std::string& reason);
  static void HandleAdDidRecordImpression();
  static void HandlePaidEvent(const Sdk::AppOpenAd::Value& value);

  std::shared_ptr<Sdk::AppOpenAd> ad;
  bool isShowingAd = false;
};

}  // namespace Korvel::Ads
