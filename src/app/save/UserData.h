#pragma once

namespace Engine {
class DateTime;
}

namespace Quorbit::Common {

/// The game's counters and options in the preference store. Setters store at once, and apply no bounds.
struct UserData {
  struct Option {
    static bool Haptic();
    static void SetHaptic(bool isOn);
    /// Until it is first stored, it follows the music's mute switch.
    static bool Sound();
    /// Mutes or unmutes both audio layers.
    static void SetSound(bool isOn);
    /// High-quality graphics.
    static bool Fancy();
    static void SetFancy(bool isOn);
    /// The player has chosen the graphics quality, so a low frame rate must not.
    static bool FancyChangeByUser();
    static void SetFancyChangeByUser(bool hasChosen);
  };

  /// A `CharacterColor` id; until one is chosen, the starter colour as it was configured when first asked for.
  static int SkinColorId();
  /// An id without a row is logged and changes nothing.
  static void SetSkinColorId(int id);

  static int BossKillCount();
  static void SetBossKillCount(int count);
  static int BossTicket();
  static void SetBossTicket(int count);
  /// Now, when none is stored.
  static Engine::DateTime BossTicketRefillTime();
  static void SetBossTicketRefillTime(Engine::DateTime time);
  static int GoldenKey();
  static void SetGoldenKey(int count);

  // The levels of the three upgrades, from 1.

  static int UpgradeStartLevel();
  static void SetUpgradeStartLevel(int level);
  static int UpgradeOfflineReward();
  static void SetUpgradeOfflineReward(int level);
  static int UpgradeBossCrtical();
  static void SetUpgradeBossCrtical(int level);

  // The stage at which each upgrade was last taken for a video, or -1.

  static int StartLevelAdStage();
  static void SetStartLevelAdStage(int stage);
  static int OfflineRewardAdStage();
  static void SetOfflineRewardAdStage(int stage);
  static int BossCriticalAdStage();
  static void SetBossCriticalAdStage(int stage);

  // The offline reward's clock.

  /// A missing or unreadable stamp is replaced by now.
  static Engine::DateTime LastSaveTime();
  static void SaveCurrentTime();
  static void Cheat_SaveCurrentTimeAddMinute(float minuteAfter);
  /// Whole minutes since the stamp; negative when that lies ahead.
  static int GetCurrentOfflineMinute();

  /// None is ever granted.
  static bool HasFreeStartBoost() { return false; }
  static void UseFreeStartBoost();

  // The town.

  static int NumberOfEnteredArcadeIdle();
  static void SetNumberOfEnteredArcadeIdle(int count);
  /// The gold that the character carries.
  static int StackCount();
  static void SetStackCount(int count);
  static int ArcadeStage();
  static void SetArcadeStage(int stage);
};

}  // namespace Quorbit::Common
