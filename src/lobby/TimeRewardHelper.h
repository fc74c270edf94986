#pragma once

#include <functional>

#include "foundation/singleton/MonoSingleton.h"

namespace Quorbit::Lobby {

struct TimeRewardHelper {
  /// The gift for playing on: a count-down on the wall clock, which runs out a limited number of times a day.
  struct InLobby {
    static constexpr const char* KEY_TTRC = "aceh_ttrc";
    static constexpr const char* KEY_TRLT = "aceh_trlt";
    static constexpr const char* KEY_TRD = "aceh_trd";

    /// How often a reward has been found ready today, claimed or not.
    static int TodayTimeRewardCount();
    static void SetTodayTimeRewardCount(int count);
    /// In seconds; the reward is ready at 0 or below.
    static float TimeRewardLeftTime();
    static void SetTimeRewardLeftTime(float seconds);
    /// The day of the month to which the count belongs.
    static int TimeRewardDay();
    static void SetTimeRewardDay(int day);
    /// A reward is ready and not yet taken.
    static bool IsTimeup();

    /// When the day of the month has changed, starts the count and the count-down afresh and says so.
    static bool IsNextDay();
    /// Restarts the clock if the day has changed since the last call.
    static void Refresh();
    /// Restarts the clock: the time since it was last read does not count.
    static void RefreshSavedTime();
    /// Takes the time since the clock was last read off the count-down.
    static void RefreshLeftTime();
    static void SetTimeup();
    static void SetNextReward();

    static void EarnTimeReward(int coin);
    /// Shows the video, pays twice `coin`, and reports whether it did.
    static void TryEarnTimeReward2X(int coin, const std::function<void(bool)>& doneCallback);
  };
};

/// Keeps the time for which the app is paused off the count-down, in whatever scene and phase the pause comes.
class TimeRewardPauseWatch final : public MonoSingleton<TimeRewardPauseWatch> {
 private:
  void OnPause(bool isPaused) override;
};

}  // namespace Quorbit::Lobby
