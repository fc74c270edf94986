#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sdk/ProductAnalytics.h"

namespace Sdk {
struct AdInfo;
}

namespace Korvel::Core {

/// Turns what happens in the game and its ads into events of the app-analytics, product-analytics, attribution and
/// social services. Most app-analytics events wait for the social service to be up; until then they are dropped.
///
/// The names of the enumerations' values are the texts that are sent.
struct Analytics {
  enum class FB_EVENT {
    NONE,
    level_end,
    level_start,
    tutorial_complete,
    spend_virtual_currency,
    earn_virtual_currency,
    ad_rewarded,
    ad_interstitial,
    visit_shop,
    ad_impression,
    skill_upgrade,
    prompt_ratings,
    notification,
    ad_open,
    ad_interstital_end,
    ad_rewarded_end,
    ad_impression_end
  };
  enum class FB_PARAM {
    NONE,
    level_name,
    success,
    timespent,
    Virtual_currency_name,
    value,
    item_name,
    is_first,
    placement,
    action,
    ad_format,
    ad_platform,
    ad_source,
    ad_unit_name,
    currency,
    skill_name,
    skill_level,
    best_score,
    fail,
    level_type,
    placementid,
    click_count,
    count
  };
  enum class Ad_Action { none, prompt, start, shown, dismissed, close, rewarded, impression, fail_show, fail_load };
  enum class AD_TYPE { None, interstitial, reward_video, banner };
  enum class Custom_Category { Tutorial, Normal };
  enum class Custom_SubCategory {
    Firstopen,
    Firstline,
    Level01,
    Level02,
    Level03,
    Level04,
    Level05,
    Level06,
    Shade01,
    Newunlock01,
    Newunlock02,
    Newunlock03,
    VisitShop01,
    VisitShop02,
    Upgrade
  };
  enum class Custom_OutCome { Start, End, Open, Buy };
  /// The steps from asking for an interstitial to its close.
  enum class FUNNEL_AD_IS {
    ADFN_ISC_S,
    ADFN_ISC_1_CHECK,
    ADFN_ISC_2_ON,
    ADFN_ISC_3_LV,
    ADFN_ISC_4_INTER,
    ADFN_ISC_5_N_N,
    ADFN_ISC_6_TRY,
    ADFN_ISC_7_CALLBACK,
    ADFN_ISC_8_ID,
    ADFN_ISC_9_READY,
    ADFN_ISC_10_CALL,
    ADFN_ISC_E
  };
  enum class Event_Action { none, prompt, accept, deny };
  enum class Noti_Placement { none, ios, option };

  /// Gives the current value of an extra parameter.
  using ParamAction = std::function<std::string()>;

  static constexpr std::string_view PROGRESSION_EVENT = "level";
  /// The ad mediation, as the analytics services record it.
  static constexpr std::string_view SDK_NAME = "mediation";

  static void Init();
  /// The property also rides on the events that have parameters.
  static void SetUserProperty(const std::string& key, const std::string& value);
  /// Adds a parameter to the ad events and the counting events.
  static void RegistParamAction(const std::string& key, ParamAction provider);

  /// Flags in the preferences, for events that are sent once an install.
  static bool IsSendedEvent(std::string_view name);
  static void SetSendedEvent(std::string_view name);

  // Plain events. Those without a parameter do not wait for the social service.

  static void LogFirebase(std::string_view eventName);
  static void LogFirebase(FUNNEL_AD_IS step);
  static void LogFirebase(std::string_view eventName, FB_PARAM param, int value);
  static void LogFirebase(std::string_view eventName, FB_PARAM param, std::string_view value);
  static void EVENT_Custom(Custom_Category category, Custom_SubCategory subCategory, Custom_OutCome outcome);
  static void EVENT_Custom(Custom_Category category, std::string_view subCategory, Custom_OutCome outcome);

  // Progression. A negative `item_name` or `fail`, and a `level_type` or `click_count` below 1, are left out; a
  // `playTime` of 0 stands for the seconds since the last start.

  static void Event_Start(std::string_view progression, int stage, int item_name, int level_type);
  static void Event_Complete(std::string_view progression, int stage, int success, float playTime, int fail,
                             int level_type, int click_count);
  static void Event_Fail(std::string_view progression, int stage, int score);
  /// For progress that is counted in days, themes and steps.
  static void Event_StartV2(std::string_view progression, int day, int theme, int step, std::string_view stepName,
                            int item_name, int level_type);
  static void Event_CompleteV2(std::string_view progression, int day, int theme, int step, std::string_view stepName,
                               int success, bool isDayComplete, float playTime, int fail, int level_type);
  static void Event_Tutorial_Funnel(std::string_view subCategory, Custom_OutCome outcome);
  static void Event_Normal_Funnel(std::string_view subCategory, Custom_OutCome outcome);
  static void EVENT_FirstTap();
  static void EVENT_NewUnlock(int step);
  static void EVENT_StartShade(int order);
  static void EVENT_EndShade(int order);
  static void EVENT_MobileNotification(Event_Action action, Noti_Placement placement);

  // Coins and shops.

  static void Event_Upgrade(std::string_view name, int level);
  static void Event_GetCoin(std::string_view currency, int amount, std::string_view itemType,
                            std::string_view placement);
  static void Event_UseCoin(std::string_view currency, int amount, std::string_view itemType,
                            std::string_view placement);
  static void EVENT_VisitShop();
  static void EVENT_VisitShop01();
  static void EVENT_VisitShop02();
  static void EVENT_VisitUpgrade();
  static void EVENT_BuyShop01();
  static void EVENT_BuyShop02();
  static void EVENT_BuyUpgrade();

  // The steps of an ad.

  static void EVENT_AdInterstitial(Ad_Action action, const std::string& placement);
  static void EVENT_AdReward(Ad_Action action, const std::string& placement, bool isFirst);
  static void EVENT_AdOpen(Ad_Action action, const std::string& placement);

  // What the ad adapter reports. No service wants the error codes, nor the three steps with empty bodies.

  static void HandleInterstitialFailedToLoad(const std::string& placement, int code);
  static void HandleInterstitialFailedToShow(const std::string& placement, int code);
  static void HandleInterstitialOpened(const std::string& /*placement*/) {}
  static void HandleInterstitialLeftApplication(const std::string& placement);
  static void HandleRewardedAdFailedToLoad(const std::string& placement, int code);
  static void HandleRewardedAdFailedToShow(const std::string& placement, int code);
  static void HandleRewardedAdOpening(const std::string& placement);
  static void HandleUserEarnedReward(const std::string& /*placement*/) {}
  static void HandleRewardedAdClosed(const std::string& /*placement*/) {}
  /// Holds the timer of a rewarded video while the app is in the background.
  static void OnApplicationPause(bool pauseStatus, const std::string& placement);
  static void HandleBannerOpened();
  static void HandleBannerFailedToLoad(int code);
  static void HandleAdClickedEvent(const std::string& adUnitId);
  /// Counts the impression in the save record, and saves. Without `adInfo` no revenue is reported.
  static void HandleAdRevenuePaidEvent(AD_TYPE adType, const std::string& adUnitId, const Sdk::AdInfo* adInfo);
  static Sdk::ProductAnalytics::NoAdReason getLatestAdError(int code);

 private:
  /// Sends an attribution event, unless its token is empty.
  static void Track(const std::string& token);
  /// The same, once an install.
  static void TrackOnce(const std::string& token);
  static void CountImpression();
};

}  // namespace Korvel::Core
