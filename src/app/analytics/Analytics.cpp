/*
 * Sends one game event to several services in the form each expects: a chain of parameters for app
 * analytics, colon-separated or numbered ids for product analytics, and a token for attribution.
 * Init comes first, as it sets up product analytics and starts the play clock. Starting a level
 * resets that clock, and ending one reads it when the caller gives no time. Flags in the
 * preferences keep first-time events from being repeated in later sessions.
 */
#include "app/analytics/Analytics.h"

#include <fmt/core.h>

#include "app/analytics/AdjustEvents.h"
#include "app/analytics/AppEvent.h"
#include "engine/host/DateTime.h"
#include "engine/host/Host.h"
#include "engine/storage/Prefs.h"
#include "sdk/Attribution.h"
#include "sdk/Social.h"

using namespace Engine;
using Sdk::ProductAnalytics;

namespace Korvel::Core {
namespace {

using enum Analytics::Custom_Category;
using enum Analytics::Custom_OutCome;
using EventName = Analytics::FB_EVENT;
using Param = Analytics::FB_PARAM;
using SubCategory = Analytics::Custom_SubCategory;
using Progression = ProductAnalytics::Progression;

constexpr std::string_view FIRST_VERSION_KEY = "C_V";
constexpr std::string_view FIRST_OPEN = "Firstopen";
constexpr std::string_view FIRST_TAP = "f_first_tap";

// Must match the run Level01 to Level06 in the sub-categories, as the numbered events are found by
// offset.
constexpr int TUTORIAL_LEVELS = 6;
constexpr int TUTORIAL_DAYS = 3;
constexpr int TUTORIAL_UNLOCKS = 3;

// Ending a level does not clear it, so a second end without a new start is measured from the same
// moment.
std::optional<DateTime> _playStartTime;  // Of the latest level, or of the analytics themselves.

/// True only the first time it is asked for a name, in the life of the install.
bool TakeFirstTime(std::string_view name) {
  if (Analytics::IsSendedEvent(name)) return false;
  // The flag is set before the caller sends, so a name gives true once, whatever becomes of its
  // event.
  Analytics::SetSendedEvent(name);
  return true;
}

// Level 7 becomes "007", which keeps names in numeric order when sorted as text; 1000 and above
// simply grow longer.
std::string ThreeDigits(int number) { return fmt::format("{:03}", number); }
std::string ProgressionId(std::string_view progression, int number) {
  return fmt::format("{}_{}", progression, number);
}

// Day 3, theme 1, step 2 gives the two parts "Day03" and "Theme01-Step02".
std::vector<std::string> DayIds(int day, int theme, int step) {
  return {fmt::format("Day{:02}", day), fmt::format("Theme{:02}-Step{:02}", theme, step)};
}

/// The design event for one of `count` numbered sub-categories that begin at `first`.
void SendNumberedTutorial(SubCategory first, int count, int number, Analytics::Custom_OutCome outcome) {
  // Without this check a number past the end would name a neighbour: level 7 would land on
  // Shade01.
  if (number < 1 || number > count) return;
  // Numbers count from 1, so 3 from Level01 is an offset of 2, Level03. The enumerators of a run
  // must stay consecutive.
  Analytics::EVENT_Custom(Tutorial, static_cast<SubCategory>(static_cast<int>(first) + number - 1), outcome);
}

void SendTutorialDay(int day, int step, std::string_view stepName, Analytics::Custom_OutCome outcome) {
  if (day > TUTORIAL_DAYS) return;
  // Step 0 stands for the day as a whole and gives "Day2"; step 4 named "Cut" gives
  // "Day2:Step4_Cut", one level deeper in the design id.
  const std::string stepPart = step == 0 ? "" : fmt::format(":Step{}_{}", step, stepName);
  Analytics::EVENT_Custom(Tutorial, fmt::format("Day{}{}", day, stepPart), outcome);
}

void SendLevelEnd(int level, int success, float playTime, int fail, int levelType, int clickCount) {
  // Exactly 0 means that no time was given. If no clock has been started either, 0 is sent.
  if (playTime == 0 && _playStartTime) playTime = DateTime::Now().SecondsSince(*_playStartTime);

  AppEvent event(EventName::level_end);
  event.With(Param::level_name, ThreeDigits(level));
  event.With(Param::success, std::to_string(success));
  event.With(Param::timespent, playTime);
  if (fail >= 0) event.With(Param::fail, std::to_string(fail));
  if (levelType > 0) event.With(Param::level_type, std::to_string(levelType));
  if (clickCount > 0) event.With(Param::click_count, clickCount);
  event.WithUserProperties().Send();

  // Level 1 counts as the tutorial here, whatever the value of success.
  if (level == 1) AppEvent(EventName::tutorial_complete).Send();
}

// The item type goes to product analytics alone. App analytics gets the currency twice, as the
// currency's name and as the item's.
void SendCurrency(ProductAnalytics::ResourceFlow flow, EventName name, std::string_view currency, int amount,
                  std::string_view itemType, std::string_view placement) {
  ProductAnalytics::Get().SendResource(flow, currency, amount, itemType, placement);
  AppEvent(name)
      .WithText(Param::placement, placement)
      .WithText(Param::Virtual_currency_name, currency)
      .WithText(Param::item_name, currency)
      .With(Param::value, amount)
      .WithExtras()
      .Send();
}

// Every visit sends the general event as well as the one for its own shop, such as
// "Normal:VisitShop01:Start".
void Visit(SubCategory shop) {
  Analytics::EVENT_VisitShop();
  Analytics::EVENT_Custom(Normal, shop, Start);
}

}  // namespace

void Analytics::Init() {
  _playStartTime = DateTime::Now();

  ProductAnalytics& product = ProductAnalytics::Get();
  product.ReportAppVersionAsBuild(true);
  product.Initialize();
  product.SubscribeToAdImpressions();

  // The token itself is the name of the flag, so a changed token counts as a new event and is sent
  // once more.
  TrackOnce(AdjustEvents::singleton().first_open);
  if (TakeFirstTime(FIRST_OPEN)) EVENT_Custom(Tutorial, SubCategory::Firstopen, Start);

  // A missing key reads as the running version, so a fresh install is "NEW". After an update the
  // stored version differs and is left alone, which keeps the install "OLD" on later starts too.
  const bool isFirstVersion = Prefs::GetString(FIRST_VERSION_KEY, Host::Version()) == Host::Version();
  product.SetCustomDimension01(isFirstVersion ? "NEW" : "OLD");
  if (isFirstVersion) Prefs::SetString(FIRST_VERSION_KEY, Host::Version());
}

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
  // Before the social service is up only the direct call is skipped; the copy kept for events is
  // still updated.
  if (Sdk::Social::Get().IsInitialized()) Sdk::AppAnalytics::Get().SetUserProperty(key, value);
  AppEvent::SetUserProperty(key, value);
}

void Analytics::RegistParamAction(const std::string& key, ParamAction provider) {
  AppEvent::SetExtraParam(key, std::move(provider));
}

bool Analytics::IsSendedEvent(std::string_view name) { return Prefs::GetInt(name) == 1; }
void Analytics::SetSendedEvent(std::string_view name) { Prefs::SetInt(name, 1); }

void Analytics::Track(const std::string& token) {
  if (!token.empty()) Sdk::Attribution::Get().TrackEvent(token);
}

void Analytics::TrackOnce(const std::string& token) {
  // The empty check comes first, so a missing token uses up no flag and one supplied later still
  // gets its first time.
  if (!token.empty() && TakeFirstTime(token)) Track(token);
}

// Plain events.

void Analytics::LogFirebase(std::string_view eventName) { AppEvent(eventName).SendRegardless(); }
// Goes through the overload without a parameter, so the funnel steps are not held back by the
// social service.
void Analytics::LogFirebase(FUNNEL_AD_IS step) { LogFirebase(EnumName(step)); }

void Analytics::LogFirebase(std::string_view eventName, FB_PARAM param, int value) {
  AppEvent(eventName).With(param, value).WithExtras().Send();
}

void Analytics::LogFirebase(std::string_view eventName, FB_PARAM param, std::string_view value) {
  AppEvent(eventName).WithText(param, value).WithExtras().Send();
}

void Analytics::EVENT_Custom(Custom_Category category, Custom_SubCategory subCategory, Custom_OutCome outcome) {
  EVENT_Custom(category, EnumName(subCategory), outcome);
}

void Analytics::EVENT_Custom(Custom_Category category, std::string_view subCategory, Custom_OutCome outcome) {
  // Gives ids such as "Tutorial:Level01:Start". A colon inside the sub-category adds another
  // level.
  ProductAnalytics::Get().SendDesign(fmt::format("{}:{}:{}", EnumName(category), subCategory, EnumName(outcome)));
}

// Progression.

void Analytics::Event_Start(std::string_view progression, int stage, int item_name, int level_type) {
  // Restarts the clock that SendLevelEnd reads when it is given no play time.
  _playStartTime = DateTime::Now();
  ProductAnalytics::Get().SendProgression(Progression::Start, {ProgressionId(progression, stage)});

  AppEvent event(EventName::level_start);
  event.With(Param::level_name, ThreeDigits(stage));
  if (item_name >= 0) event.With(Param::item_name, ThreeDigits(item_name));
  if (level_type > 0) event.With(Param::level_type, std::to_string(level_type));
  event.WithUserProperties().Send();

  // The two milestones have separate ranges: level 4 has no start token and sends nothing to
  // attribution, yet still sends its tutorial event.
  Track(AdjustEvents::singleton().LevelStart(stage));
  SendNumberedTutorial(SubCategory::Level01, TUTORIAL_LEVELS, stage, Start);
}

void Analytics::Event_Complete(std::string_view progression, int stage, int success, float playTime, int fail,
                               int level_type, int click_count) {
  ProductAnalytics::Get().SendProgression(Progression::Complete, {ProgressionId(progression, stage)}, success);
  // Also sends the tutorial's completion for level 1, so callers need not do so.
  SendLevelEnd(stage, success, playTime, fail, level_type, click_count);
  SendNumberedTutorial(SubCategory::Level01, TUTORIAL_LEVELS, stage, End);
  Track(AdjustEvents::singleton().LevelEnd(stage));
}

// Tells product analytics alone: no level_end is sent, and the clock runs on from the last start.
void Analytics::Event_Fail(std::string_view progression, int stage, int score) {
  ProductAnalytics::Get().SendProgression(Progression::Fail, {ProgressionId(progression, stage)}, score);
}

void Analytics::Event_StartV2(std::string_view /*progression*/, int day, int theme, int step, std::string_view stepName,
                              int /*item_name*/, int /*level_type*/) {
  // Each step restarts the clock, so a day that ends with a play time of 0 is timed from its
  // latest started step.
  _playStartTime = DateTime::Now();
  ProductAnalytics::Get().SendProgression(Progression::Start, DayIds(day, theme, step));
  AppEvent(EventName::level_start).With(Param::level_name, ThreeDigits(day)).WithExtras().Send();
  // Later steps stop here, so the day's start token and tutorial event go out with step 0 and not
  // again for each step.
  if (step > 0) return;
  Track(AdjustEvents::singleton().LevelStart(day));
  SendTutorialDay(day, step, stepName, Start);
}

void Analytics::Event_CompleteV2(std::string_view /*progression*/, int day, int theme, int step,
                                 std::string_view stepName, int success, bool isDayComplete, float playTime, int fail,
                                 int level_type) {
  ProductAnalytics::Get().SendProgression(Progression::Complete, DayIds(day, theme, step), success);
  // Steps report their own progress, but the end token and level_end wait for the whole day.
  if (isDayComplete) Track(AdjustEvents::singleton().LevelEnd(day));
  SendTutorialDay(day, step, stepName, End);
  // The day takes the place of the level number, and a click count of 0 leaves that parameter out.
  if (isDayComplete) SendLevelEnd(day, success, playTime, fail, level_type, 0);
}

void Analytics::Event_Tutorial_Funnel(std::string_view subCategory, Custom_OutCome outcome) {
  EVENT_Custom(Tutorial, subCategory, outcome);
}

void Analytics::Event_Normal_Funnel(std::string_view subCategory, Custom_OutCome outcome) {
  EVENT_Custom(Normal, subCategory, outcome);
}

void Analytics::EVENT_FirstTap() {
  // The same text is the flag's name and the event's name, so changing it would also make old
  // installs send again.
  if (!TakeFirstTime(FIRST_TAP)) return;
  EVENT_Custom(Tutorial, SubCategory::Firstopen, Start);
  AppEvent(FIRST_TAP).Send();
}

void Analytics::EVENT_NewUnlock(int step) {
  // Steps 1 to 3 map to Newunlock01 to Newunlock03; other steps send nothing.
  SendNumberedTutorial(SubCategory::Newunlock01, TUTORIAL_UNLOCKS, step, Open);
}
// The id is built from the number, so order has no upper limit here and no padding: 2 gives
// "Tutorial:Shade_2:Start".
void Analytics::EVENT_StartShade(int order) { EVENT_Custom(Tutorial, fmt::format("Shade_{}", order), Start); }
void Analytics::EVENT_EndShade(int order) { EVENT_Custom(Tutorial, fmt::format("Shade_{}", order), End); }

void Analytics::EVENT_MobileNotification(Event_Action action, Noti_Placement placement) {
  AppEvent(EventName::notification)
      .WithText(Param::placement, EnumName(placement))
      .WithText(Param::action, EnumName(action))
      .WithExtras()
      .Send();
}

// Coins and shops.

void Analytics::Event_Upgrade(std::string_view name, int level) {
  AppEvent(EventName::skill_upgrade)
      .WithText(Param::skill_name, name)
      .With(Param::skill_level, level)
      .WithExtras()
      .Send();
}

void Analytics::Event_GetCoin(std::string_view currency, int amount, std::string_view itemType,
                              std::string_view placement) {
  // Earning and spending differ only in the flow and the event name; the amount is passed on as
  // given, without a change of sign.
  SendCurrency(ProductAnalytics::ResourceFlow::Source, EventName::earn_virtual_currency, currency, amount, itemType,
               placement);
}

void Analytics::Event_UseCoin(std::string_view currency, int amount, std::string_view itemType,
                              std::string_view placement) {
  SendCurrency(ProductAnalytics::ResourceFlow::Sink, EventName::spend_virtual_currency, currency, amount, itemType,
               placement);
}

void Analytics::EVENT_VisitShop() {
  AppEvent(EventName::visit_shop).Send();
  // The event above goes out on each visit, the attribution token only on the first one of an
  // install.
  TrackOnce(AdjustEvents::singleton().first_visit_shop);
}

void Analytics::EVENT_VisitShop01() { Visit(SubCategory::VisitShop01); }
void Analytics::EVENT_VisitShop02() { Visit(SubCategory::VisitShop02); }
// The upgrade screen counts as a shop, so visiting it can use up the first-visit token.
void Analytics::EVENT_VisitUpgrade() { Visit(SubCategory::Upgrade); }
// A purchase sends only the design event, under the sub-category of its visit, so the two ids
// differ just in the last part: Start or Buy.
void Analytics::EVENT_BuyShop01() { EVENT_Custom(Normal, SubCategory::VisitShop01, Buy); }
void Analytics::EVENT_BuyShop02() { EVENT_Custom(Normal, SubCategory::VisitShop02, Buy); }
void Analytics::EVENT_BuyUpgrade() { EVENT_Custom(Normal, SubCategory::Upgrade, Buy); }

}  // namespace Korvel::Core
