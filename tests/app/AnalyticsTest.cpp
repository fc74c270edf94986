/*
 * Checks which events each action of the game sends to the analytics services, and in which order.
 * A test sets the saved state that an event reads, such as the stage or the impression count,
 * sends the event and compares the list taken back. Taking the list empties it, so the steps of a
 * test build on the saved state but not on earlier events. Most app events need the social
 * service, so tests that expect them start it first.
 */
#include "app/ServicesTest.h"
#include "app/analytics/Analytics.h"
#include "app/analytics/AnalyticsHelper.h"
#include "app/save/User.h"
#include "engine/storage/Prefs.h"

using namespace Engine;
using namespace testing;
using Korvel::Core::Analytics;
using Korvel::Core::User;
using KorvelAssets::Common::AnalyticsHelper;

namespace {

using AnalyticsTest = ServicesTest;

// The stored C_V decides. Without it the install is new and the first-open events go out; with it
// the player is OLD. The second Init leaves "0.1" as it was, so the value keeps the version that
// was first seen.
TEST_F(AnalyticsTest, FirstOpenIsSentOnceAndAnUpdatedInstallIsOld) {
  Analytics::Init();
  EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("session_start"), "token_first_open",
                                        "design Tutorial:Firstopen:Start", "custom_dimension_01 NEW"));

  Prefs::SetString("C_V", "0.1");
  Analytics::Init();
  EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("session_start"), "custom_dimension_01 OLD"));
  EXPECT_EQ(Prefs::GetString("C_V"), "0.1");
}

// The level number picks the extras: 2 and 20 have tokens of their own, while 7 and 11 send only
// the two plain events. Arguments of -1 are left out of the text.
TEST_F(AnalyticsTest, ProgressionSendsWhatItsNumberCallsFor) {
  StartSocial();
  Analytics::Event_Start("level", 7, -1, 0);
  EXPECT_THAT(TakeEvents(), ElementsAre("progression Start level_7", "level_start 007"));

  AnalyticsHelper::SendEvent_StartBossBattle(2);
  EXPECT_THAT(TakeEvents(), ElementsAre("progression Start boss_2", "level_start 002", "token_level_2_start",
                                        "design Tutorial:Level02:Start"));

  // The stage already points at the next level, so stage 2 reports the end of level 1. The score
  // packs time and points as 2.5 x 100,000,000 + 120 = 250000120, and the 12.5 is the time since
  // the last start.
  host->StayInBackground(12.5);
  User::SetStage(2);
  AnalyticsHelper::SendEvent_SuccessIngame(2.5f, 120);
  EXPECT_THAT(TakeEvents(), ElementsAre("progression Complete level_1 250000120", "level_end 001 250000120 12.5",
                                        "tutorial_complete", "design Tutorial:Level01:End", "token_level_1_end"));

  Analytics::Event_Complete("level", 11, 1, 1.5f, 0, 2, 3);
  EXPECT_THAT(TakeEvents(), ElementsAre("progression Complete level_11 1", "level_end 011 1 1.5 0 2 3"));

  // 50 s would pack to 5,000,000,001, which an int cannot hold, so the score stops at 2147483647.
  User::SetStage(21);
  AnalyticsHelper::SendEvent_SuccessIngame(50, 1);
  EXPECT_THAT(TakeEvents(), ElementsAre("progression Complete level_20 2147483647", _, "token_level_20_end"));

  AnalyticsHelper::SendEvent_FinishBossBattle(3, false);
  AnalyticsHelper::SendEvent_BuildArcadeIdle(4, 6);
  EXPECT_THAT(TakeEvents(), ElementsAre("progression Fail boss_3 0", "progression Fail arcade_4 6"));
}

// The start token and the tutorial event go out at step 0 and not at step 3. The completion at
// step 3, with its flag set, does send the end token, the step's own tutorial event and
// tutorial_complete.
TEST_F(AnalyticsTest, DaysReachTheTutorialOnlyAtTheirFirstStep) {
  StartSocial();
  Analytics::Event_StartV2("", 1, 2, 0, "wash", -1, 0);
  Analytics::Event_StartV2("", 1, 2, 3, "dry", -1, 0);
  Analytics::Event_CompleteV2("", 1, 2, 3, "dry", 9, true, 1.5f, -1, 0);
  EXPECT_THAT(TakeEvents(),
              ElementsAre("progression Start Day01:Theme02-Step00", "level_start 001", "token_level_1_start",
                          "design Tutorial:Day1:Start", "progression Start Day01:Theme02-Step03", "level_start 001",
                          "progression Complete Day01:Theme02-Step03 9", "token_level_1_end",
                          "design Tutorial:Day1:Step3_dry:End", "level_end 001 9 1.5", "tutorial_complete"));
}

TEST_F(AnalyticsTest, ImpressionsAreCountedWithTheirMilestones) {
  StartSocial();
  // Sets the counter one lower, because handling the event raises it before the milestones are
  // looked up.
  const auto eventsOfImpression = [](int number) {
    User::SetAdImpressionCount(number - 1);
    Analytics::HandleAdRevenuePaidEvent(Analytics::AD_TYPE::banner, "unit", nullptr);
    return TakeEvents();
  };
  EXPECT_THAT(eventsOfImpression(10),
              ElementsAre("ad_impression_end 10", "token_ad_impression_10", "AdImpression", "AdImpression_10"));
  EXPECT_THAT(eventsOfImpression(11), ElementsAre("ad_impression_end 11", "AdImpression"));
  // 110 ends in 10 but is no milestone, so the whole number has to match.
  EXPECT_THAT(eventsOfImpression(110), ElementsAre("ad_impression_end 110", "AdImpression"));

  // The counter stays at its maximum instead of wrapping round to a negative number.
  User::SetAdImpressionCount(INT_MAX);
  Analytics::HandleAdRevenuePaidEvent(Analytics::AD_TYPE::banner, "unit", nullptr);
  EXPECT_EQ(User::AdImpressionCount(), INT_MAX);
}

// A reward that finds no token must not use up the single chance, and neither must one from
// another placement. Only the first shop_gem reward after the token is defined sends it, and the
// next sends nothing.
TEST_F(AnalyticsTest, OnceOnlyTokenWaitsUntilThereIsOne) {
  const auto tokensOfReward = [](const char* placement) {
    Analytics::EVENT_AdReward(Analytics::Ad_Action::rewarded, placement, false);
    return TakeEvents("attribution");
  };
  Resources::Define("Korvel/AdjustEvents", "asset: AdjustEvents");
  EXPECT_THAT(tokensOfReward("shop_gem"), IsEmpty());
  Resources::Define("Korvel/AdjustEvents", "{asset: AdjustEvents, first_shop_ad_reward: abc}");
  EXPECT_THAT(tokensOfReward("offline"), IsEmpty());
  EXPECT_THAT(tokensOfReward("shop_gem"), ElementsAre("abc"));
  EXPECT_THAT(tokensOfReward("shop_gem"), IsEmpty());
}

// The social service is left unstarted on purpose. The level start and the rewarded ad are held
// back from app analytics, while the interstitial event and a direct log still get through.
TEST_F(AnalyticsTest, MostAppEventsWaitForTheSocialService) {
  Analytics::Event_Start("level", 7, -1, 0);
  Analytics::EVENT_AdReward(Analytics::Ad_Action::start, "here", true);
  Analytics::EVENT_AdInterstitial(Analytics::Ad_Action::prompt, "here");
  Analytics::LogFirebase("prompt_ratings");
  EXPECT_THAT(TakeEvents("app_analytics"), ElementsAre("ad_interstitial here prompt", "prompt_ratings"));
}

// Setting z again changes its value but keeps its place, so "first" stays ahead of "second". The
// registered action is asked when the event is sent, and its answer goes with the upgrade but not
// with the level start.
TEST_F(AnalyticsTest, ExtraParametersComeBeforeUserPropertiesInTheOrderFirstAdded) {
  Analytics::SetUserProperty("z", "old");
  Analytics::SetUserProperty("a", "second");
  Analytics::SetUserProperty("z", "first");
  Analytics::RegistParamAction("extra", [] { return "asked"; });
  StartSocial();
  Analytics::Event_Upgrade("axe", 2);
  Analytics::Event_Start("level", 7, 12, 1);
  EXPECT_THAT(TakeEvents("app_analytics"),
              ElementsAre("skill_upgrade axe 2 asked first second", "level_start 007 012 1 first second"));
}

}  // namespace
