/*
 * Keeps at most one app open ad in hand and cycles it: a load stores the ad, showing attaches the
 * handlers, and closing or a failed presentation drops it and loads the next. `ad` says whether
 * there is something to show, `isShowingAd` whether one is on screen. The first `LoadAd` must come
 * from outside, since only the end of an ad starts another load.
 */
#include "app/ads/AppOpenAdManager.h"

#include "app/startup/BuildSetting.h"
#include "engine/core/Log.h"
#include "sdk/Attribution.h"

using namespace Engine;

namespace Korvel::Ads {

// Created on first use and kept until the program exits, which is what lets the handlers below
// capture `this`.
AppOpenAdManager& AppOpenAdManager::Instance() {
  static AppOpenAdManager instance;
  return instance;
}

std::string AppOpenAdManager::AD_UNIT_ID() { return BuildTools::BuildSetting::APPOPEN_AD_ID(); }

void AppOpenAdManager::LoadAd() {
  const auto onAnswer = [this](std::shared_ptr<Sdk::AppOpenAd> loaded, const std::string& error) {
    // A failed load leaves `ad` as it was, so an ad already in hand stays usable.
    if (!loaded) return Log::Info("Failed to load the ad. (reason: {})", error);
    ad = std::move(loaded);
  };
  Sdk::AppOpenAds::Get().Load({AD_UNIT_ID(), Sdk::AppOpenAds::Orientation::Portrait}, onAnswer);
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (!IsAdAvailable() || isShowingAd) return;
  // Handlers go on before `Show`, so that no event of this ad is missed. They belong to the ad
  // object, so each newly loaded ad needs them again.
  ad->presented.Listen([this] { HandleAdDidPresentFullScreenContent(); });
  ad->dismissed.Listen([this] { HandleAdDidDismissFullScreenContent(); });
  ad->failedToPresent.Listen([this](const std::string& reason) { HandleAdFailedToPresentFullScreenContent(reason); });
  ad->impressionRecorded.Listen(HandleAdDidRecordImpression);
  ad->paid.Listen(HandlePaidEvent);
  ad->Show();
}

void AppOpenAdManager::HandleAdDidPresentFullScreenContent() {
  Log::Info("Displayed app open ad");
  isShowingAd = true;
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent() {
  Log::Info("Closed app open ad");
  isShowingAd = false;
  // An app open ad can be shown only once, so the used one is dropped before its successor is
  // requested.
  ad = nullptr;
  LoadAd();
}

// `isShowingAd` needs no reset here, as only the presented event sets it.
void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent(const std::string& reason) {
  Log::Info("Failed to present the ad (reason: {})", reason);
  ad = nullptr;
  LoadAd();
}

void AppOpenAdManager::HandleAdDidRecordImpression() { Log::Info("Recorded ad impression"); }

// The value arrives in millionths of the currency unit: 2500 micros are tracked as 0.0025.
void AppOpenAdManager::HandlePaidEvent(const Sdk::AppOpenAd::Value& value) {
  Log::Info("Received paid event. (currency: {}, value: {}", value.currencyCode, value.micros);
  Sdk::Attribution::Get().TrackAdRevenue({.source = "admob_sdk",
                                          .revenue = static_cast<float>(value.micros) / 1e6f,
                                          .currency = value.currencyCode,
                                          .network = "ADMOB",
                                          .placement = "APP_OPEN"});
}

}  // namespace Korvel::Ads
