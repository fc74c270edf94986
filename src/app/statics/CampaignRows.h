#pragma once

#include <cstdint>

#include "app/statics/DataBase.h"

/// The rows that shape the campaign: bosses, stages and upgrades.
namespace Korvel::Statics {

struct Boss final : Data {
  /// In `appear_stage` and `stageNum`: the row is no boss of the campaign.
  static constexpr int NONE = -1;

  static void Describe(Engine::Fields<Boss>& field);

  /// The number of the boss that a campaign stage belongs to. The bosses come round again `lastStageCount` stages after
  /// the last one appears, and the numbers go on rising. 0 without bosses.
  static int GetStageNum(int currentStage, int lastStageCount);
  /// The health under the current remote configuration.
  int HP_ABTest() const;

  int appear_stage = 0;
  int atk = 0;
  std::string bossBattleWave;
  int clearRewardGem = 0;
  int hp = 0;
  int hp_renewal = 0;
  int interRewardGem = 0;
  std::string name;
  int raidLV = 0;
  int requirePlayerLevel = 0;
  std::string resource;
  int stageNum = 0;
  std::string thumbnail_locked;
  std::string thumbnail_unlocked;
  std::string title;  // A locale key.
};

struct Stage final : Data {
  static void Describe(Engine::Fields<Stage>& field);

  int recommend_lv = 0;
};

/// One level of all three upgrades.
struct Upgrade final : Data {
  static void Describe(Engine::Fields<Upgrade>& field);

  /// `cost` as a number; 0 when it is none.
  int64_t Price() const;

  float boss_critical = 0;  // percent
  std::string cost;         // May hold thousands commas.
  int level = 0;
  int offline_reward = 0;
  int start_level = 0;
};

struct OfflineReward final : Data {
  static void Describe(Engine::Fields<OfflineReward>& field);

  int lv = 0;
  int reward_cnt = 0;
  int reward_type = 0;
};

}  // namespace Korvel::Statics
