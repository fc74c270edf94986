#pragma once

#include <string_view>

namespace KorvelAssets::Common {

/// One call for each happening in the game that analytics cares about.
struct AnalyticsHelper {
  static constexpr std::string_view EVENT_BOSS = "boss";

  static void SendEvent_StartIngame();
  /// Reports the stage before the current one, since the finish line has already raised the number.
  static void SendEvent_SuccessIngame(float multiply, int increaseCoin);
  static void SendEvent_FailIngame();

  static void SendEvent_StartBossBattle(int bossId);
  static void SendEvent_FinishBossBattle(int bossId, bool isSuccess);

  static void SendEvent_StartArcadeIdle(int enteredCount, int goldAmount);
  static void SendEvent_FinishArcadeIdle(int enteredCount, int goldAmount);
  /// A raised building is marked with the fail status, which the town has no other use for.
  static void SendEvent_BuildArcadeIdle(int enteredCount, int buildingId);
};

}  // namespace KorvelAssets::Common
