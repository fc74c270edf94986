/*
 * Routes ad requests from static calls to one adapter object, owned by a component that survives
 * scene changes. An interstitial requested by condition first runs through a gate: remote switch,
 * start level, time since the last ad, then a quota per time window. Only a request that passes
 * goes on to the adapter; a refused one at most starts a load for the next time. The quota lives
 * in file-level variables, the last ad time in `User`. `Init` has to run before requests can reach
 * an adapter.
 */
#include "app/ads/AdManager.h"

#include "app/ads/ApplovinAdapter.h"
#include "app/analytics/Analytics.h"
#include "app/analytics/AnalyticsString.h"
#include "app/localize/LocaleHelper.h"
#include "app/save/User.h"
#include "app/statics/RemoteConfig.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/host/DateTime.h"
#include "engine/scene/Object.h"
#include "foundation/util/Values.h"
#include "sdk/AdCaptions.h"

using namespace Engine;
using Korvel::Core::Analytics;
using Korvel::Core::User;
using Korvel::Statics::GetRemoteConfigInt;
using Korvel::Statics::RemoteConfig;

namespace Korvel::Ads {
namespace {

using enum Analytics::FUNNEL_AD_IS;
using Action = Analytics::Ad_Action;

/// Seconds between two full-screen ads, however low the remote interval is set.
constexpr int MIN_INTERVAL = 5;

// The current window of the rule "so many further shows in so many seconds".
DateTime _prvTime;
// Counts requests after the one that opened the window, refused ones included, so it can exceed
// the quota.
int _adCounter = 0;

// The larger of the remote interval and the floor wins: a remote 3 still means 5 seconds, a remote
// 30 means 30.
bool IsIntervalOver() {
  const double elapsed = DateTime::Now().SecondsSince(User::LastAdTime());
  const int interval = GetRemoteConfigInt(RemoteConfig::INTERSTIAL_INTERVAL);
  if (elapsed >= std::max(MIN_INTERVAL, interval)) return true;
  Log::Info("CheckInterstitial - false : interval {} < {}", elapsed, interval);
  return false;
}

// With "60;2" the first request after more than 60 seconds opens a window and passes. The next two
// pass as the counter goes 0 to 1 and 1 to 2, and later ones are refused, so one window lets three
// through. The window runs from its opening; refused requests don't prolong it.
bool TakeRoomInWindow() {
  // Part by part, so that an empty first part still counts as the seconds.
  std::vector<std::string> rule =
      Util::ToStringList(Statics::GetRemoteConfigValue(RemoteConfig::INTERSTIAL_N_SEC_N_SHOW), ';');
  // Gives a rule with a missing part its second element, so that both indexes below exist.
  rule.resize(2);
  const int seconds = Util::IntValue(rule[0]), furtherShows = Util::IntValue(rule[1]);

  if (DateTime::Now().SecondsSince(_prvTime) > seconds) {
    _prvTime = DateTime::Now();
    _adCounter = 0;
    return true;
  }
  if (_adCounter++ < furtherShows) return true;
  Log::Info("CheckInterstitial - false : N_SEC_N {} < {}", _adCounter, furtherShows);
  return false;
}

// Asks the gate once and, if refused, makes sure an ad is at least on its way for a later request.
// The gate must not be asked again for the same request, since asking uses up quota.
void RequestGatedInterstitial(const std::string& placement) {
  if (!AdManager::CheckInterstitial(User::Stage())) {
    if (!AdManager::IsInterstitialReady()) AdManager::LoadInterstitial();
    return;
  }
  Analytics::EVENT_AdInterstitial(Action::start, placement);
  Analytics::LogFirebase(ADFN_ISC_6_TRY);
  // Holds its own copy of the placement, because the answer may come long after this function has
  // returned.
  const auto report = [placement](bool isShown) {
    if (isShown) Analytics::LogFirebase(ADFN_ISC_E);
    Analytics::EVENT_AdInterstitial(isShown ? Action::shown : Action::dismissed, placement);
  };
  AdManager::ShowInterstitial(report, placement, true, AdManager::LOAD_TIME_OUT);
}

}  // namespace

// Both are defined here, where the adapter header is included: destroying the `unique_ptr` needs
// the complete `IAdapter`, which the class header only declares.
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

// Repeated calls do nothing. The singleton is set before the adapter is built, because the adapter
// takes the component as its owner.
void AdManager::Init() {
  if (singleton) return;
  Sdk::localizeAdCaption = [](Text& text, std::string_view key, int number) {
    Localize::LocaleHelper::Localize(&text, key, number);
  };

  Object& object = Object::Create("AdManager");
  singleton = object.Add<AdManager>();
  singleton->_adapter = std::make_unique<Adapter::ApplovinAdapter>(*singleton);
  Log::Info("[AdManager.Init] ApplovinAdapter");
  singleton->_adapter->Init();
  object.KeepAcrossScenes();
}

// A second instance removes its whole object, not just the component. A null singleton passes, so
// an instance created before the assignment in `Init` survives.
void AdManager::OnCreate() {
  if (singleton && singleton != this) Owner().Destroy();
}

void AdManager::OnPause(bool isPaused) {
  if (_adapter) _adapter->OnApplicationPause(isPaused);
}

Adapter::IAdapter* AdManager::CurrentAdapter() { return singleton ? singleton->_adapter.get() : nullptr; }
Adapter::IAdapter* AdManager::EnabledAdapter() { return _enable ? CurrentAdapter() : nullptr; }

bool AdManager::IsRewardedAdReady() { return EnabledAdapter() && EnabledAdapter()->IsRewardedVideoReady(); }

void AdManager::ShowRewardedVideo(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                                  float timeOut) {
  // Without an adapter, or with ads switched off, the callback gets `FAIL` before this returns. It
  // is moved only in the first branch, so the second can still use it.
  if (auto* adapter = EnabledAdapter()) {
    adapter->ShowRewardedVideo(std::move(callback), placement, waitUntilLoaded, timeOut);
  } else if (callback) {
    callback(Code::FAIL);
  }
}

// Uses the adapter even while ads are switched off, as do the ready check and the hide and cancel
// calls. Only showing and banner loading obey the switch.
void AdManager::LoadInterstitial() {
  if (auto* adapter = CurrentAdapter()) adapter->LoadInterstitial();
}

bool AdManager::IsInterstitialReady() { return CurrentAdapter() && CurrentAdapter()->IsInterstitialReady(); }

void AdManager::ShowInterstitial(InterstitialCallback callback, const std::string& interstitialPlacement,
                                 bool waitUntilLoaded, float /*timeOut*/) {
  if (auto* adapter = EnabledAdapter()) {
    adapter->ShowInterstitial(std::move(callback), interstitialPlacement, waitUntilLoaded, LOAD_TIME_OUT);
  } else if (callback) {
    callback(false);
  }
}

void AdManager::ShowInterstitialByCondition(const std::function<void()>& callback, std::string placement) {
  Analytics::LogFirebase(ADFN_ISC_S);
  if (_enable) {
    Analytics::LogFirebase(ADFN_ISC_1_CHECK);
    if (placement.empty()) placement = EnumName(Core::AnalyticsString::FB_Placement::levelend);
    RequestGatedInterstitial(placement);
  }
  // Runs whether an ad was requested, refused or switched off, so game flow placed in it never
  // depends on the ad's outcome.
  if (callback) callback();
}

bool AdManager::CheckInterstitial(int stage) {
  Analytics::LogFirebase(ADFN_ISC_2_ON);
  if (GetRemoteConfigInt(RemoteConfig::ENABLE_INTERSTITIAL) == 0) {
    Log::Info("CheckInterstitial - false");
    return false;
  }

  Analytics::LogFirebase(ADFN_ISC_3_LV);
  if (stage < GetRemoteConfigInt(RemoteConfig::INTERSTIAL_START_LEVEL)) {
    Log::Info("CheckInterstitial - false : User.Stage {}", User::Stage());
    return false;
  }

  Analytics::LogFirebase(ADFN_ISC_4_INTER);
  if (!IsIntervalOver()) return false;

  Analytics::LogFirebase(ADFN_ISC_5_N_N);
  // Has to stay last, because it uses up quota: a request refused by an earlier rule leaves the
  // window untouched.
  return TakeRoomInWindow();
}

void AdManager::CancelInterstitial() {
  if (singleton) singleton->Cancel_Interstitial();
}

void AdManager::Cancel_Interstitial() {
  if (_adapter) _adapter->CancelInterstitial();
}

void AdManager::HideInterstitial() {
  if (auto* adapter = CurrentAdapter()) adapter->HideInterstitial();
}

void AdManager::LoadBanner(BannerPosiiton position) {
  if (auto* adapter = EnabledAdapter()) adapter->LoadBanner(position);
}

void AdManager::ShowBanner() {
  if (auto* adapter = EnabledAdapter()) adapter->ShowBanner();
}

void AdManager::HideBanner() {
  if (auto* adapter = CurrentAdapter()) adapter->HideBanner();
}

}  // namespace Korvel::Ads
