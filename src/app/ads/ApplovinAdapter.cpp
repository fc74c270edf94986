/*
 * Drives interstitials, rewarded videos and the banner through the mediation SDK and turns its
 * events into one answer per request. A request stores its callback and placement, then shows a
 * ready ad or waits for one under a time limit; the SDK's events later settle it and load the next
 * ad. Interstitials waiting for a load are resumed by the loaded event, rewarded videos by a
 * routine that checks each frame. Loading starts once the SDK reports that it is initialized. Ad
 * close times go to `User`, where the interstitial gate reads them.
 */
#include "app/ads/ApplovinAdapter.h"

#include "app/analytics/Analytics.h"
#include "app/save/User.h"
#include "app/startup/App.h"
#include "app/startup/BuildSetting.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/DateTime.h"
#include "engine/storage/Prefs.h"

using namespace Engine;
using Korvel::BuildTools::BuildSetting;
using Korvel::Core::Analytics;
using Korvel::Core::App;
using Korvel::Core::User;
using Sdk::AdError;
using Sdk::AdInfo;

namespace Korvel::Ads::Adapter {
namespace {

using Code = AdManager::Code;
using enum Analytics::FUNNEL_AD_IS;

// Marks in the stored preferences that the mediation debugger has already been opened on this
// device.
constexpr std::string_view DEBUGGER_SHOWN_KEY = "SDK_TEST";
/// Interstitial loads are retried after 2, 4, 8… seconds, up to two to this power.
constexpr int MAX_RETRY_EXPONENT = 6;
// Pause before a rewarded load that has no successful load since the previous attempt.
constexpr float REWARDED_RETRY_SECONDS = 5;
/// A network may report the reward after the close.
constexpr float LATE_REWARD_SECONDS = 0.5f;
// Stands in for a network's error code when the adapter's own wait runs out.
constexpr int TIME_OUT_ERROR_CODE = -1;

Sdk::AdMediation& Mediation() { return Sdk::AdMediation::Get(); }

// The action is taken by value so that the coroutine keeps its own copy; a reference could dangle
// once the routine is suspended.
Routine Co_After(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

// Runs on the app's coroutines. Keep the handle if the action may have to be cancelled; dropping
// it means the action will run.
RoutineHandle After(float seconds, std::function<void()> action) {
  return App::Coroutine(Co_After(seconds, std::move(action)));
}

/// Clears the callback before calling it, so that it may make the next request.
template <class Outcome>
void Answer(std::function<void(Outcome)>& pending, Outcome outcome) {
  // An empty callback is skipped, and a second answer finds nothing left to call. Several events
  // may therefore try to settle the same request, and only the first one counts.
  if (const auto callback = std::exchange(pending, {})) callback(outcome);
}

void LogFailure(std::string_view event, const AdError& error) {
  Log::Info("{}{} ({})", event, EnumName(error.code), error.message);
}

}  // namespace

// An empty id turns interstitials off: loads are skipped, nothing is ever ready, and requests are
// answered with false. Rewarded videos treat an empty id the same way, answering `FAIL`.
std::string ApplovinAdapter::InterstitialAdUnitId() { return BuildSetting::INTERSTITIAL_AD_ID(); }
std::string ApplovinAdapter::RewardedAdUnitId() { return BuildSetting::REWARDED_AD_ID(); }
std::string ApplovinAdapter::BannerAdUnitId() { return BuildSetting::BANNER_AD_ID(); }

template <class... Args>
void ApplovinAdapter::Hear(Event<Args...>& event, void (ApplovinAdapter::*handler)(Args...)) {
  // Binds the handler to this adapter and registers it under `_owner`, the component that holds
  // the adapter.
  event.Listen(_owner, std::bind_front(handler, this));
}

void ApplovinAdapter::Init() {
  // Repeated calls return here, which keeps the handlers from being registered twice.
  if (std::exchange(_isInitialized, true)) return;
  Log::Info("Initializing the ad mediation");
  // Listens before `Initialize`, so that the event can't pass unheard.
  Hear(Mediation().initialized, &ApplovinAdapter::OnSdkInitialized);
  Mediation().SetSdkKey(BuildSetting::AD_SDK_KEY());
  Mediation().Initialize();
  if (BuildSetting::IS_DEV()) Mediation().SetVerboseLogging(true);
}

// Consent is set before any ad is requested, and each format's handlers are attached before its
// first load, so the result of that load finds a listener.
void ApplovinAdapter::OnSdkInitialized() {
  Log::Info("The ad mediation is initialized");
  Mediation().SetConsent({.hasUserConsent = true, .isAgeRestrictedUser = false, .doNotSell = false});
  HearInterstitials();
  LoadInterstitial();
  HearRewardedVideos();
  LoadRewardedVideo();
  HearBanners();

  // Development builds open the debugger on the first start only. The mark is stored before it
  // opens, so an interrupted session doesn't bring it back.
  if (BuildSetting::IS_DEV() && Prefs::GetInt(DEBUGGER_SHOWN_KEY) == 0) {
    Prefs::SetInt(DEBUGGER_SHOWN_KEY, 1);
    Mediation().ShowDebugger();
  }
}

void ApplovinAdapter::OnApplicationPause(bool pauseStatus) {
  // Pauses are reported only while a rewarded request with a callback is open, since the placement
  // matters only then.
  if (_rewardedVideoCallback) Analytics::OnApplicationPause(pauseStatus, _rewardedPlacement);
}

// Interstitials.

void ApplovinAdapter::HearInterstitials() {
  Sdk::FullScreenAds& ads = Mediation().Interstitial();
  Hear(ads.loaded, &ApplovinAdapter::InterstitialAdReadyEvent);
  Hear(ads.loadFailed, &ApplovinAdapter::InterstitialAdLoadFailedEvent);
  Hear(ads.displayFailed, &ApplovinAdapter::InterstitialAdShowFailedEvent);
  Hear(ads.hidden, &ApplovinAdapter::InterstitialAdClosedEvent);
  Hear(ads.revenuePaid, &ApplovinAdapter::HandleAdRevenuePaidEvent_Interstitial);
  Hear(ads.displayed, &ApplovinAdapter::InterstitialAdOpenedEvent);
  Hear(ads.clicked, &ApplovinAdapter::InterstitialAdClickedEvent);
}

void ApplovinAdapter::LoadInterstitial() {
  if (!InterstitialAdUnitId().empty()) Mediation().Interstitial().Load(InterstitialAdUnitId());
}

bool ApplovinAdapter::IsInterstitialReady() const {
  return !InterstitialAdUnitId().empty() && Mediation().Interstitial().IsReady(InterstitialAdUnitId());
}

void ApplovinAdapter::ShowInterstitial(AdManager::InterstitialCallback callback,
                                       const std::string& interstitialPlacement, bool waitUntilLoaded, float timeOut) {
  Analytics::LogFirebase(ADFN_ISC_7_CALLBACK);
  // A new interstitial never displaces a pending request of either kind; it is dropped here, and
  // its callback isn't called. Only requests with a callback count as pending.
  if (_interstitialCallback || _rewardedVideoCallback) return;
  BeginInterstitial(std::move(callback), interstitialPlacement, waitUntilLoaded, timeOut);
}

// Kept apart from `ShowInterstitial` because the loaded event comes back in here with the request
// that is still pending, which the check there would turn away.
void ApplovinAdapter::BeginInterstitial(AdManager::InterstitialCallback callback, std::string placement,
                                        bool waitUntilLoaded, float timeOut) {
  Analytics::LogFirebase(ADFN_ISC_8_ID);
  // Answers the parameter, not the member, as nothing has been stored yet.
  if (InterstitialAdUnitId().empty()) return Answer(callback, false);

  // Stops the timer of the previous wait, which would otherwise cancel this request, or cut in
  // while the ad is on screen.
  App::CancelCoroutine(_interstitialTimeOut);
  _interstitialCallback = std::move(callback);
  _interstitialPlacement = std::move(placement);
  // Tells the loaded event that a request wants the ad. Without it, loads made in advance would
  // pop up on their own.
  _interstitialShow = true;

  Analytics::LogFirebase(ADFN_ISC_9_READY);
  if (IsInterstitialReady()) {
    Analytics::LogFirebase(ADFN_ISC_10_CALL);
    // No time limit applies from here on: the answer comes when the ad is hidden or fails to
    // display.
    Mediation().Interstitial().Show(InterstitialAdUnitId(), _interstitialPlacement);
  } else if (waitUntilLoaded) {
    // Whichever comes first ends the wait: the loaded event, which shows the ad, a failed load, or
    // this timer. The timer is set before the load is requested, so that a quick answer already
    // finds it.
    _interstitialTimeOut = After(timeOut, [this] { CancelInterstitial(); });
    LoadInterstitial();
  } else {
    Answer(_interstitialCallback, false);
  }
}

// Clearing the flag keeps an ad that loads later from being shown for this request. The ad itself
// stays loaded for the next one.
void ApplovinAdapter::HideInterstitial() {
  _interstitialShow = false;
  _interstitialCallback = {};
}

void ApplovinAdapter::DispatchInterstitial(bool isShowed) {
  // Cleared before the answer, because the callback may start a new request that sets the flag
  // again. Clearing it afterwards would make that request miss its ad.
  _interstitialShow = false;
  Answer(_interstitialCallback, isShowed);
}

void ApplovinAdapter::InterstitialAdReadyEvent(const AdInfo&) {
  Log::Info("Interstitial loaded");
  _retryAttempt = 0;
  // An ad loaded in advance stops here and stays ready for a later request.
  if (!_interstitialShow) return;
  Analytics::LogFirebase(ADFN_ISC_7_CALLBACK);
  // Passes copies of the stored callback and placement, which are then stored again, and cancels
  // the running timer on the way. Waiting is off, as the ad has just loaded.
  BeginInterstitial(_interstitialCallback, _interstitialPlacement, false, AdManager::LOAD_TIME_OUT);
}

void ApplovinAdapter::InterstitialAdLoadFailedEvent(const AdError& error) {
  LogFailure("Interstitial failed to load with error code: ", error);
  Analytics::HandleInterstitialFailedToLoad(_interstitialPlacement, static_cast<int>(error.code));
  // A waiting request is settled at the first failed load; the retry below only prepares an ad for
  // later requests.
  CancelInterstitial();
  ++_retryAttempt;
  // The counter is raised first, so the first failure waits 2 seconds, the sixth 64, and the
  // seventh still 64. A successful load starts the series over.
  After(1 << std::min(_retryAttempt, MAX_RETRY_EXPONENT), [this] { LoadInterstitial(); });
}

void ApplovinAdapter::InterstitialAdShowFailedEvent(const AdError& error) {
  LogFailure("Interstitial failed to display with error code: ", error);
  Analytics::HandleInterstitialFailedToShow(_interstitialPlacement, static_cast<int>(error.code));
  CancelInterstitial();
}

void ApplovinAdapter::InterstitialAdClosedEvent(const AdInfo&) {
  Log::Info("Interstitial dismissed");
  // True means the ad was shown through to its close. The answer goes out before the next load is
  // requested.
  DispatchInterstitial(true);
  LoadInterstitial();
  // The gate's interval runs from the close, so time spent watching the ad doesn't count towards
  // it.
  User::SetLastAdTime(DateTime::Now());
}

void ApplovinAdapter::HandleAdRevenuePaidEvent_Interstitial(const AdInfo& ad) {
  Log::Info("Interstitial revenue paid");
  Analytics::HandleAdRevenuePaidEvent(Analytics::AD_TYPE::interstitial, ad.adUnitId, &ad);
}

void ApplovinAdapter::InterstitialAdOpenedEvent(const AdInfo& ad) {
  Log::Info("Interstitial displayed");
  Analytics::HandleInterstitialOpened(ad.adUnitId);
}

void ApplovinAdapter::InterstitialAdClickedEvent(const AdInfo& ad) {
  Log::Info("Interstitial clicked");
  Analytics::HandleInterstitialLeftApplication(ad.adUnitId);
  Analytics::HandleAdClickedEvent(ad.adUnitId);
}

// Rewarded videos.

void ApplovinAdapter::HearRewardedVideos() {
  Sdk::FullScreenAds& ads = Mediation().Rewarded();
  Hear(ads.loaded, &ApplovinAdapter::OnRewardedAdLoadedEvent);
  Hear(ads.displayed, &ApplovinAdapter::OnRewardedAdDisplayedEvent);
  Hear(ads.loadFailed, &ApplovinAdapter::OnRewardedAdFailedEvent);
  Hear(ads.displayFailed, &ApplovinAdapter::RewardedVideoAdShowFailedEvent);
  Hear(ads.rewardReceived, &ApplovinAdapter::RewardedVideoAdRewardedEvent);
  Hear(ads.clicked, &ApplovinAdapter::RewardedVideoAdClickedEvent);
  Hear(ads.hidden, &ApplovinAdapter::RewardedVideoAdClosedEvent);
  Hear(ads.revenuePaid, &ApplovinAdapter::HandleAdRevenuePaidEvent_Reward);
}

void ApplovinAdapter::LoadRewardedVideo() {
  if (RewardedAdUnitId().empty()) return;
  const auto load = [] { Mediation().Rewarded().Load(RewardedAdUnitId()); };
  // Takes the current delay and leaves 5 seconds for the next attempt. A loaded ad sets it back to
  // 0, so the load after a viewing starts at once, while the one after a failed load waits 5
  // seconds.
  const float delay = std::exchange(_dealyedLoadTimeRewardedVideo, REWARDED_RETRY_SECONDS);
  if (delay == 0) return load();
  After(delay, load);
}

bool ApplovinAdapter::IsRewardedVideoReady() const {
  return !RewardedAdUnitId().empty() && Mediation().Rewarded().IsReady(RewardedAdUnitId());
}

// Unlike an interstitial, a new rewarded request takes the place of the pending one, whose
// callback is overwritten without an answer.
void ApplovinAdapter::ShowRewardedVideo(AdManager::RewardedCallback callback, const std::string& placement,
                                        bool waitUntilLoaded, float timeOut) {
  if (RewardedAdUnitId().empty()) return Answer(callback, Code::FAIL);

  App::CancelCoroutine(_rewardedWait);  // Or the replaced request's outcome would go to this one.
  // A reward reported for an earlier video must not pay out for this one.
  _isRewarded = false;
  _rewardedPlacement = placement;
  _rewardedVideoCallback = std::move(callback);

  // Plays at once if possible. Otherwise the request either fails with `LOAD_FAIL` or keeps
  // checking until the time limit.
  if (TryPlayRewardedVideo()) return;
  if (!waitUntilLoaded) return Answer(_rewardedVideoCallback, Code::LOAD_FAIL);
  _rewardedWait = App::Coroutine(Co_WaitForRewardedVideo(timeOut));
}

bool ApplovinAdapter::TryPlayRewardedVideo() {
  if (!IsRewardedVideoReady()) return false;
  Analytics::HandleRewardedAdOpening(_rewardedPlacement);
  Mediation().Rewarded().Show(RewardedAdUnitId(), _rewardedPlacement);
  return true;
}

// Only watches for an ad and requests none: it relies on the load that is started at
// initialization and after each close or failure.
Routine ApplovinAdapter::Co_WaitForRewardedVideo(float timeOut) {
  while (!TryPlayRewardedVideo()) {
    // With a limit of 0.05 and frames of 0.02 seconds, the rest goes 0.03, 0.01, -0.01, so the
    // third failed check gives up.
    timeOut -= Time::Delta();
    if (timeOut < 0) co_return CancelRewardedVideo();
    co_await NextFrame();
  }
}

void ApplovinAdapter::CancelRewardedVideo() {
  Log::Info("Rewarded ad timed out at {}", DateTime::Now().ToString());
  // Reported before the answer, since the callback may begin a new request and so change
  // `_rewardedPlacement`.
  Analytics::HandleRewardedAdFailedToLoad(_rewardedPlacement, TIME_OUT_ERROR_CODE);
  Answer(_rewardedVideoCallback, Code::TIME_OUT);
}

void ApplovinAdapter::DispatchRewardedVideo() {
  // Reads and clears the mark in one step, so one reward can't be paid out twice.
  const bool isRewarded = std::exchange(_isRewarded, false);
  Log::Info("DispatchRewardedVideo _isRewarded: {}", isRewarded);
  if (isRewarded) Analytics::HandleUserEarnedReward(_rewardedPlacement);
  // A video closed without a reward gives `SUCCESS`, which `AdsHelper` passes on as not earned.
  Answer(_rewardedVideoCallback, isRewarded ? Code::REWARED : Code::SUCCESS);
}

void ApplovinAdapter::OnRewardedAdLoadedEvent(const AdInfo&) {
  Log::Info("Rewarded ad loaded");
  _dealyedLoadTimeRewardedVideo = 0;
}

void ApplovinAdapter::OnRewardedAdDisplayedEvent(const AdInfo&) { Log::Info("Rewarded ad displayed"); }

void ApplovinAdapter::OnRewardedAdFailedEvent(const AdError& error) {
  Analytics::HandleRewardedAdFailedToLoad(_rewardedPlacement, static_cast<int>(error.code));
  LogFailure("Rewarded ad failed to load with error code: ", error);
  // A waiting request isn't failed here, unlike with interstitials: it goes on checking until its
  // own limit, and a retry that succeeds in time still serves it.
  LoadRewardedVideo();
}

void ApplovinAdapter::RewardedVideoAdShowFailedEvent(const AdError& error) {
  LogFailure("Rewarded ad failed to display with error code: ", error);
  Analytics::HandleRewardedAdFailedToShow(_rewardedPlacement, static_cast<int>(error.code));
  // The player gets an answer right away. The failed ad is not tried again for this request, and
  // the load below is for the next one.
  Answer(_rewardedVideoCallback, Code::LOAD_FAIL);
  LoadRewardedVideo();
}

void ApplovinAdapter::RewardedVideoAdRewardedEvent(const Sdk::AdReward& reward) {
  Log::Info("Rewarded ad received reward: {} {}", reward.amount, reward.label);
  // Only noted here. The answer waits for the close, so the game doesn't hand out the reward while
  // the video still covers it.
  _isRewarded = true;
}

void ApplovinAdapter::RewardedVideoAdClickedEvent(const AdInfo& ad) {
  Log::Info("Rewarded ad clicked");
  Analytics::HandleAdClickedEvent(ad.adUnitId);
}

void ApplovinAdapter::RewardedVideoAdClosedEvent(const AdInfo&) {
  Log::Info("Rewarded ad dismissed");
  Analytics::HandleRewardedAdClosed(_rewardedPlacement);
  App::CancelCoroutine(_rewardedWait);
  // A reward that arrives 0.3 seconds after the close still counts, one after 0.6 doesn't. Sharing
  // the handle with the wait lets a new request cancel this answer too, before it could reach the
  // wrong callback.
  _rewardedWait = After(LATE_REWARD_SECONDS, [this] { DispatchRewardedVideo(); });
  // Rewarded videos also restart the interval for interstitials, so one doesn't follow right after
  // a video.
  User::SetLastAdTime(DateTime::Now());
  LoadRewardedVideo();
}

void ApplovinAdapter::HandleAdRevenuePaidEvent_Reward(const AdInfo& ad) {
  Log::Info("Rewarded ad revenue paid");
  Analytics::HandleAdRevenuePaidEvent(Analytics::AD_TYPE::reward_video, ad.adUnitId, &ad);
}

// The banner.

void ApplovinAdapter::HearBanners() {
  Sdk::BannerAds& ads = Mediation().Banner();
  Hear(ads.loaded, &ApplovinAdapter::BannerAdLoadedEvent);
  Hear(ads.loadFailed, &ApplovinAdapter::BannerAdLoadFailedEvent);
  Hear(ads.clicked, &ApplovinAdapter::BannerAdClickedEvent);
  Hear(ads.revenuePaid, &ApplovinAdapter::HandleAdRevenuePaidEvent_Banner);
}

void ApplovinAdapter::LoadBanner(AdManager::BannerPosiiton position) {
  if (BannerAdUnitId().empty()) return;
  _bannerPosition = position;
  // A banner requested for display while its load is still running must not be created a second
  // time. The loaded event will show it.
  if (_bannerShow) return;
  using enum Sdk::BannerAds::Position;
  Mediation().Banner().Create(BannerAdUnitId(), position == AdManager::BannerPosiiton::TOP ? TopCenter : BottomCenter);
}

void ApplovinAdapter::HideBanner() {
  _bannerShow = false;
  Mediation().Banner().Hide(BannerAdUnitId());
  // The banner is destroyed as well as hidden, so its next appearance needs a new `Create`.
  Mediation().Banner().Destroy(BannerAdUnitId());
}

void ApplovinAdapter::ShowBanner() {
  _bannerShow = true;
  if (!_bannerLoaded) return LoadBanner(_bannerPosition);
  Mediation().Banner().Show(BannerAdUnitId());
}

void ApplovinAdapter::BannerAdLoadedEvent(const AdInfo&) {
  Log::Info("Banner loaded");
  _bannerLoaded = true;
  // Load and display request may come in either order: if `ShowBanner` ran during the load, the
  // banner appears here, otherwise when `ShowBanner` is called.
  if (_bannerShow) Mediation().Banner().Show(BannerAdUnitId());
}

void ApplovinAdapter::BannerAdLoadFailedEvent(const AdError& error) {
  LogFailure("Banner failed to load with error code: ", error);
  // `_bannerShow` is left alone, so a later successful load still brings up a banner that was
  // asked for.
  _bannerLoaded = false;
}

void ApplovinAdapter::BannerAdClickedEvent(const AdInfo& ad) {
  Log::Info("Banner clicked");
  // One click is reported twice, as an opened banner and as a general ad click.
  Analytics::HandleBannerOpened();
  Analytics::HandleAdClickedEvent(ad.adUnitId);
}

void ApplovinAdapter::HandleAdRevenuePaidEvent_Banner(const AdInfo& ad) {
  Log::Info("Banner revenue paid");
  Analytics::HandleAdRevenuePaidEvent(Analytics::AD_TYPE::banner, ad.adUnitId, &ad);
}

}  // namespace Korvel::Ads::Adapter
