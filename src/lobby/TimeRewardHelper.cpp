/*
 * Runs the count-down to a timed gift, with its state split in two: the seconds left, the count
 * and the day are in the preferences, while the last clock reading and two flags last as long as
 * the process. Callers drive it step by step: they check for a new day, charge the time passed,
 * mark the reward as ready, pay it and start the next count-down. No step here triggers the
 * following one by itself.
 */
#include "lobby/TimeRewardHelper.h"

#include "app/ads/AdsHelper.h"
#include "app/save/User.h"
#include "app/statics/RemoteConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/host/DateTime.h"
#include "engine/storage/Prefs.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::User;
using KorvelAssets::Common::AdsHelper;

namespace Quorbit::Lobby {

using TimeReward = TimeRewardHelper::InLobby;

namespace {

constexpr float FALLBACK_SECONDS = 120;

/// What outlives the scene but not the process.
struct Clock {
  // Stored at once: a count without its day would pass for today's at every later launch.
  Clock() { TimeReward::SetTimeRewardDay(SavedDay); }

  int SavedDay = TimeReward::TimeRewardDay();
  DateTime SavedTime = DateTime::UtcNow();  // The count-down has been charged up to here.
  bool IsTimeup = false;
  bool IsOtherDay = false;
};

// Built on first use, which is when the saved day is first read. The constructor must not call
// anything that comes back here, because re-entering the initialisation of a local static is
// undefined.
Clock& TheClock() {
  static Clock clock;
  return clock;
}

float FullSeconds() { return static_cast<float>(GetRemoteConfigInt(RemoteConfig::TIME_REWARD_SECONDS)); }

}  // namespace

int TimeReward::TodayTimeRewardCount() { return Prefs::GetInt(KEY_TTRC); }
void TimeReward::SetTodayTimeRewardCount(int count) { Prefs::SetInt(KEY_TTRC, count); }
// Before anything has been stored, the full configured time counts as left.
float TimeReward::TimeRewardLeftTime() { return Prefs::GetFloat(KEY_TRLT, FullSeconds()); }
void TimeReward::SetTimeRewardLeftTime(float seconds) { Prefs::SetFloat(KEY_TRLT, seconds); }
int TimeReward::TimeRewardDay() { return Prefs::GetInt(KEY_TRD, DateTime::Now().Day()); }
void TimeReward::SetTimeRewardDay(int day) { Prefs::SetInt(KEY_TRD, day); }
bool TimeReward::IsTimeup() { return TheClock().IsTimeup; }

bool TimeReward::IsNextDay() {
  Clock& clock = TheClock();
  const int today = DateTime::Now().Day();
  // The exchange records today in the same step, so one change of day is reported once. The test
  // is for a different day, not a later one, so going from the 31st to the 1st counts too.
  if (std::exchange(clock.SavedDay, today) == today) return false;

  SetTimeRewardDay(today);
  SetTodayTimeRewardCount(0);
  // A count-down of 0 would be ready at once, so a configured 0 becomes 120 seconds here.
  SetTimeRewardLeftTime(FullSeconds() != 0 ? FullSeconds() : FALLBACK_SECONDS);
  clock.IsTimeup = false;
  // Leaves a note for Refresh, which then restarts the clock so that time from before the change
  // is not charged to the new count-down.
  clock.IsOtherDay = true;
  return true;
}

void TimeReward::Refresh() {
  if (std::exchange(TheClock().IsOtherDay, false)) RefreshSavedTime();
}

void TimeReward::RefreshSavedTime() { TheClock().SavedTime = DateTime::UtcNow(); }

void TimeReward::RefreshLeftTime() {
  const DateTime now = DateTime::UtcNow();
  // The reading moves to `now` even when the clock was set back; in that case nothing is charged
  // and counting goes on from the new time. With 100 seconds left and 30 passed, 70 are stored.
  const double passed = now.SecondsSince(std::exchange(TheClock().SavedTime, now));
  if (passed > 0) SetTimeRewardLeftTime(static_cast<float>(TimeRewardLeftTime() - passed));
}

void TimeReward::SetTimeup() {
  TheClock().IsTimeup = true;
  SetTodayTimeRewardCount(SaturatingAdd(TodayTimeRewardCount(), 1));
}

void TimeReward::SetNextReward() {
  TheClock().IsTimeup = false;
  SetTimeRewardLeftTime(FullSeconds());
  RefreshSavedTime();
}

void TimeReward::EarnTimeReward(int coin) {
  User::AddCoin(coin);
  User::Save();
}

void TimeReward::TryEarnTimeReward2X(int coin, const std::function<void(bool)>& doneCallback) {
  // SetTimeup has already counted the reward being claimed, hence the strict comparison: with a
  // limit of 3, the third reward still passes at a count of 3, and a count of 4 is refused.
  if (GetRemoteConfigInt(RemoteConfig::TIME_REWARD_COUNT) < TodayTimeRewardCount()) {
    Log::Error("[AdditionalCointEarnHelper.TryEarnTimeReward] 오늘 접속 보너스 횟수를 초과했습니다.");
    return doneCallback(false);
  }
  // Captures a copy of the callback, since the caller's reference may be gone by the time the
  // video ends.
  AdsHelper::ShowRewardedVideo_TimeReward([coin, doneCallback](bool isRewarded) {
    if (isRewarded) EarnTimeReward(SaturatingMultiply(2, coin));
    doneCallback(isRewarded);
  });
}

void TimeRewardPauseWatch::OnPause(bool isPaused) {
  // Charges the time played up to the pause; on return only the reading is renewed, so a pause of
  // 300 seconds costs nothing.
  if (isPaused) return TimeReward::RefreshLeftTime();
  TimeReward::RefreshSavedTime();
}

}  // namespace Quorbit::Lobby
