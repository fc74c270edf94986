#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/Facades.h"

namespace Engine {
template <class T>
class Fields;
}
namespace Korvel::Statics {
struct Boss;
}

namespace Quorbit::Lobby::UI::BossRaid {

using Korvel::Statics::Boss;

/// The share of a health bar that is filled, 0..1 whatever the numbers.
float HealthRate(int health, int maximum);

/// The raid bosses, the health that each has kept from earlier tries, and the way from the lobby into a raid.
class BossRaidManager {
 public:
  /// What is saved of a boss that was ever fought.
  struct BossFightData {
    static void Describe(Engine::Fields<BossFightData>& field);

    int id = -1;
    int remainHP = 0;
    int killCount = 0;
  };
  /// A copy of a record, for the views.
  using BossFightInfo = BossFightData;

  /// The save file.
  struct UserData_BossRaid {
    static void Describe(Engine::Fields<UserData_BossRaid>& field);

    /// Without a sound file, an empty record, which is written at once.
    static UserData_BossRaid LoadFromLocal();
    void SaveToLocal() const;

    std::vector<BossFightData> bossFightDatas;
  };

  static BossRaidManager& Shared();
  /// Reads the save file and the table, unless they have been read.
  void Load();

  // Null, with an error line, when there is no such raid boss.
  const Boss* GetBossData(int id) const;
  const Boss* GetBossData(const std::string& name) const;
  const Boss* GetBossDataByStageNum(int stageNum) const;
  /// The boss of the raid that is being played.
  const Boss* GetCurBossData() const { return GetBossData(BossStage_BossName); }

  std::optional<BossFightInfo> TryGetBossFightInfo(int id);
  /// The record itself; null for a boss that was never fought.
  BossFightData* GetBossFightData(int id);
  std::vector<BossFightInfo> GetBossFightInfoList() const { return _data->bossFightDatas; }
  /// The health with which a boss enters its next fight: from 1 to its maximum, whatever the file says.
  int GetStartHP(const Boss& boss);

  /// A health of exactly 0 counts a kill and refills the boss. Writes the file.
  void SaveBossRaidResult(int id, int remainHP);
  void SaveBossRaidCleared(int id) { SaveBossRaidResult(id, 0); }

  /// Draws the blind, then reloads the game scene as the raid of that map position.
  void StartBossBattle(int stageNum) const;

  // What one load of the game scene tells the next.

  static bool IsBossStage() { return !BossStage_BossName.empty(); }
  /// The boss's health as the current raid leaves it; 0 only after a kill.
  static int BossHPRemain() { return _bossHpRemain; }
  static void SetBossHPRemain(int health) { _bossHpRemain = health; }

  static inline std::string BossStage_BossName;
  static inline int BossStage_BossStageNum = 0;
  /// The next lobby opens the raid menu on this boss.
  static inline std::string OpeningBossRaidUI_BossName;

 private:
  BossRaidManager() { Load(); }

  static inline int _bossHpRemain = 0;

  std::optional<UserData_BossRaid> _data;
  std::vector<const Boss*> _bossStaticData;  // In table order.
};

}  // namespace Quorbit::Lobby::UI::BossRaid
