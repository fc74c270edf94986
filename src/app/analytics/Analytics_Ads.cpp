/*
 * Takes the callbacks of the ad formats and passes them on to app analytics, product analytics,
 * attribution and the social service. The EVENT_ methods build an app-analytics event with AdStep
 * and, for certain actions, add a product-analytics ad. A paid impression arrives through
 * HandleAdRevenuePaidEvent, which raises the saved counters and then reports the revenue. That
 * callback brings no placement, so the start of an interstitial or rewarded ad has to come first
 * and leave its placement in the file's shared strings.
 */
#include "app/analytics/AdjustEvents.h"
#include "app/analytics/Analytics.h"
#include "app/analytics/AppEvent.h"
#include "app/save/User.h"
#include "app/startup/BuildSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "sdk/AdMediation.h"
#include "sdk/Attribution.h"
#include "sdk/Social.h"

using namespace Engine;
using Sdk::ProductAnalytics;

namespace Korvel::Core {
namespace {

using enum ProductAnalytics::AdAction;
using enum ProductAnalytics::AdType;
using EventName = Analytics::FB_EVENT;
using Param = Analytics::FB_PARAM;

/// The ad mediation, as the attribution service records it.
constexpr const char* REVENUE_SOURCE = "mediation_sdk";
constexpr const char* REVENUE_CURRENCY = "USD";
/// Every so many impressions get a social event of their own, up to the last.
constexpr int SOCIAL_MILESTONE_STEP = 10;
// The last milestone is itself reported, so the numbered events run 10, 20 and so on up to 100.
constexpr int LAST_SOCIAL_MILESTONE = 100;

// The placement of each format's latest start, which its impression is reported under.
std::string _interstitialPlacement;
std::string _rewardPlacement;

// Only builds the event. The caller adds what is particular to its format and decides how it is
// sent.
AppEvent AdStep(EventName name, Analytics::Ad_Action action, const std::string& placement) {
  return AppEvent(name).With(Param::placement, placement).WithText(Param::action, EnumName(action));
}

void SendProductAd(ProductAnalytics::AdAction action, ProductAnalytics::AdType type, std::string_view placement,
                   std::optional<int64_t> milliseconds = {}) {
  // A reason goes along with a failed show only; for other actions the field stays empty instead
  // of naming an error that did not happen.
  const auto reason = action == FailedShow ? std::optional(Analytics::getLatestAdError(0)) : std::nullopt;
  ProductAnalytics::Get().SendAd({action, type, Analytics::SDK_NAME, placement, reason, milliseconds});
}

void SendSocial(std::string_view name) {
  if (Sdk::Social::Get().IsInitialized()) Sdk::Social::Get().LogAppEvent(name);
}

/// Raises one of the save record's counters, reports it and saves.
void Count(EventName name, int (*get)(), void (*set)(int)) {
  set(SaturatingAdd(get(), 1));
  // The counter is read back after it is set, so the reported number is the one the save record
  // now holds. At the int limit it stays there instead of wrapping.
  Analytics::LogFirebase(EnumName(name), Param::count, get());
  User::Save();
}

void ReportRevenue(const std::string& adUnitId, const Sdk::AdInfo& ad) {
  if (BuildTools::BuildSetting::IS_DEV()) Log::Info("{}", ad.ToText());
  // The same amount is sent twice, once under the `value` parameter and once under `revenue`.
  AppEvent(EventName::ad_impression)
      .WithText(Param::ad_platform, Analytics::SDK_NAME)
      .With(Param::ad_source, ad.networkName)
      .With(Param::ad_unit_name, adUnitId)
      .With(Param::ad_format, ad.format)
      .With(Param::currency, REVENUE_CURRENCY)
      .With(Param::value, ad.revenue)
      .With("revenue", ad.revenue)
      .Send();
  Sdk::Attribution::Get().TrackAdRevenue({.source = REVENUE_SOURCE,
                                          .revenue = ad.revenue,
                                          .currency = REVENUE_CURRENCY,
                                          .network = ad.networkName,
                                          .unit = adUnitId,
                                          .placement = ad.placement});
}

}  // namespace

void Analytics::EVENT_AdInterstitial(Ad_Action action, const std::string& placement) {
  // Kept before anything is sent, because the impression that follows arrives without a placement
  // and reads it from here.
  if (action == Ad_Action::start) _interstitialPlacement = placement;
  // Interstitial steps are logged even while the social service is down, whereas the rewarded ones
  // below go through Send and are then dropped.
  AdStep(EventName::ad_interstitial, action, placement).WithExtras().SendRegardless();

  if (action == Ad_Action::impression) SendProductAd(Show, Interstitial, placement);
  // Product analytics has one failure action for interstitials, so a failed load and a failed show
  // both end up as FailedShow.
  if (action == Ad_Action::fail_show || action == Ad_Action::fail_load)
    SendProductAd(FailedShow, Interstitial, placement);
}

void Analytics::EVENT_AdReward(Ad_Action action, const std::string& placement, bool isFirst) {
  AdStep(EventName::ad_rewarded, action, placement).With(Param::is_first, isFirst ? 1 : 0).WithExtras().Send();

  // A rewarded ad is reported as shown at its start, not at its impression. The impression matches
  // none of these branches, so it does not add a second Show.
  if (action == Ad_Action::start) {
    _rewardPlacement = placement;
    // The timer is looked up by placement, so this has to be the same text that
    // HandleRewardedAdOpening started it with.
    SendProductAd(Show, RewardedVideo, placement, ProductAnalytics::Get().StopTimer(placement));
  } else if (action == Ad_Action::rewarded) {
    // This is a substring test, so `shopcoin` and `skinshop` both count as shop placements.
    if (placement.find("shop") != std::string::npos) TrackOnce(AdjustEvents::singleton().first_shop_ad_reward);
    SendProductAd(RewardReceived, RewardedVideo, placement);
  } else if (action == Ad_Action::close) {
    SendProductAd(FailedShow, RewardedVideo, placement);
  }
}

void Analytics::EVENT_AdOpen(Ad_Action action, const std::string& placement) {
  AdStep(EventName::ad_open, action, placement).WithExtras().SendRegardless();
}

void Analytics::HandleInterstitialFailedToLoad(const std::string& placement, int) {
  EVENT_AdInterstitial(Ad_Action::fail_load, placement);
}

void Analytics::HandleInterstitialFailedToShow(const std::string& placement, int) {
  EVENT_AdInterstitial(Ad_Action::fail_show, placement);
}

void Analytics::HandleInterstitialLeftApplication(const std::string& placement) {
  SendProductAd(Clicked, Interstitial, placement);
}

void Analytics::HandleRewardedAdFailedToLoad(const std::string& placement, int) {
  EVENT_AdReward(Ad_Action::fail_load, placement, false);
}

void Analytics::HandleRewardedAdFailedToShow(const std::string& placement, int) {
  EVENT_AdReward(Ad_Action::fail_show, placement, false);
}

void Analytics::HandleRewardedAdOpening(const std::string& placement) { ProductAnalytics::Get().StartTimer(placement); }

// Holds the placement's timer while the application is paused and lets it run on afterwards.
void Analytics::OnApplicationPause(bool pauseStatus, const std::string& placement) {
  if (pauseStatus) return ProductAnalytics::Get().PauseTimer(placement);
  ProductAnalytics::Get().ResumeTimer(placement);
}

void Analytics::HandleBannerOpened() { SendProductAd(Clicked, Banner, ""); }
void Analytics::HandleBannerFailedToLoad(int) { SendProductAd(FailedShow, Banner, ""); }
void Analytics::HandleAdClickedEvent(const std::string&) { SendSocial("AdClick"); }
ProductAnalytics::NoAdReason Analytics::getLatestAdError(int) { return ProductAnalytics::NoAdReason::Unknown; }

void Analytics::HandleAdRevenuePaidEvent(AD_TYPE adType, const std::string& adUnitId, const Sdk::AdInfo* adInfo) {
  // The overall count comes first and covers every ad type; the format's own event and counter
  // follow for rewarded ads and interstitials only.
  CountImpression();
  if (adType == AD_TYPE::reward_video) {
    EVENT_AdReward(Ad_Action::impression, _rewardPlacement, false);
    Count(EventName::ad_rewarded_end, User::RvImpressionCount, User::SetRvImpressionCount);
  } else if (adType == AD_TYPE::interstitial) {
    EVENT_AdInterstitial(Ad_Action::impression, _interstitialPlacement);
    Count(EventName::ad_interstital_end, User::IsImpressionCount, User::SetIsImpressionCount);
  }
  // Without ad details the impression still counts, and only the revenue report is left out.
  if (adInfo) ReportRevenue(adUnitId, *adInfo);
}

void Analytics::CountImpression() {
  Count(EventName::ad_impression_end, User::AdImpressionCount, User::SetAdImpressionCount);
  const int count = User::AdImpressionCount();
  Track(AdjustEvents::singleton().AdImpression(count));
  SendSocial("AdImpression");
  // At 30 this sends AdImpression_30 on top of the plain event, at 35 only the plain one, and at
  // 110 the milestones are over. The lower bound is needed because 0 also divides evenly by the
  // step.
  if (count >= 1 && count <= LAST_SOCIAL_MILESTONE && count % SOCIAL_MILESTONE_STEP == 0) {
    SendSocial(fmt::format("AdImpression_{}", count));
  }
}

}  // namespace Korvel::Core
