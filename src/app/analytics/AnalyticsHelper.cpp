/*
 * Turns happenings in the game into progression reports. Stages and boss battles go through
 * `Analytics`, which gets a progression name, a number and a score, while arcade visits go
 * straight to the product analytics service. No state is kept here. The stage number is read from
 * the save record at the moment of the call, so it matters whether the caller has already raised
 * it.
 */
#include "app/analytics/AnalyticsHelper.h"

#include <fmt/core.h>

#include "app/analytics/Analytics.h"
#include "app/save/User.h"
#include "engine/core/Math.h"

using namespace Engine;
using Korvel::Core::Analytics;
using Korvel::Core::User;

namespace KorvelAssets::Common {
namespace {

using Progression = Sdk::ProductAnalytics::Progression;

/// A stage's score holds the multiplier in its high digits and the coins in its low ones.
constexpr float MULTIPLIER_WEIGHT = 100'000'000;

void Start(std::string_view progression, int number) { Analytics::Event_Start(progression, number, -1, 0); }

void Complete(std::string_view progression, int number, int score) {
  Analytics::Event_Complete(progression, number, score, 0, -1, 0, 0);
}

// The score is gold for a start or a finish but a building id for a build, so it can only be read
// together with the status.
void SendArcade(Progression status, int enteredCount, int score) {
  Sdk::ProductAnalytics::Get().SendProgression(status, {fmt::format("arcade_{}", enteredCount)}, score);
}

}  // namespace

void AnalyticsHelper::SendEvent_StartIngame() { Start(Analytics::PROGRESSION_EVENT, User::Stage()); }

void AnalyticsHelper::SendEvent_SuccessIngame(float multiply, int increaseCoin) {
  // A multiplier of 2.5 with 300 coins gives 250,000,000 + 300 = 250,000,300. The two parts stay
  // apart only while the coins are below 100,000,000, and the saturating sum stops at the int
  // limit instead of wrapping.
  Complete(Analytics::PROGRESSION_EVENT, User::Stage() - 1,
           SaturatingAdd(CeilToInt(multiply * MULTIPLIER_WEIGHT), increaseCoin));
}

void AnalyticsHelper::SendEvent_FailIngame() { Analytics::Event_Fail(Analytics::PROGRESSION_EVENT, User::Stage(), 0); }

void AnalyticsHelper::SendEvent_StartBossBattle(int bossId) { Start(EVENT_BOSS, bossId); }

void AnalyticsHelper::SendEvent_FinishBossBattle(int bossId, bool isSuccess) {
  if (isSuccess) return Complete(EVENT_BOSS, bossId, 1);
  Analytics::Event_Fail(EVENT_BOSS, bossId, 0);
}

void AnalyticsHelper::SendEvent_StartArcadeIdle(int enteredCount, int goldAmount) {
  SendArcade(Progression::Start, enteredCount, goldAmount);
}

void AnalyticsHelper::SendEvent_FinishArcadeIdle(int enteredCount, int goldAmount) {
  SendArcade(Progression::Complete, enteredCount, goldAmount);
}

void AnalyticsHelper::SendEvent_BuildArcadeIdle(int enteredCount, int buildingId) {
  SendArcade(Progression::Fail, enteredCount, buildingId);
}

}  // namespace KorvelAssets::Common
