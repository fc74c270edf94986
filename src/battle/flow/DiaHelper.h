#pragma once

namespace Quorbit {

/// What a run has earned so far, and the two sums that the result screen pays from it.
struct DiaHelper {
  static void ClearDiaHelper();
  static void IncreaseEarnedDiaCount(int amount);
  static void SetPlayerLevel(int playerLevel) { PlayerLevel = playerLevel; }

  /// The stage bonus, with the share of the end-game bars.
  static int BonusDiaCount();
  /// The bonus for beating the last enemy of the stage just cleared.
  static int BonusKillBoss();
  /// The level of a stage's last enemy.
  static int BossLevel(int stage);

  static inline int EarnedDiaCount = 0;
  static inline int PlayerLevel = 0;  // At the finish line.
  static inline int LastIncreaseDiaCount = 0;
  static inline float EndGameMultiplyValue = 1;  // Of the highest bar reached.
};

}  // namespace Quorbit
