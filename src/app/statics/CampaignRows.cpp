/*
 * Describes the campaign's table rows to the engine and derives values from them. `GetStageNum`
 * works on a list of bosses that is sorted once and then kept, with pointers to the table's own
 * rows.
 */
#include "app/statics/CampaignRows.h"

#include "app/statics/RemoteConfig.h"
#include "engine/core/Fields.h"
#include "foundation/util/Values.h"

using namespace Engine;

namespace Korvel::Statics {
namespace {

/// The campaign's bosses in the order they are met. Empty until the table has any.
const std::vector<const Boss*>& SortedBosses() {
  static std::vector<const Boss*> _sortedBosses;
  if (_sortedBosses.empty()) {
    _sortedBosses = DataBase::GetValues<Boss>();
    // Bosses without a stage are left out, as they would distort both the order and the count that
    // each cycle adds.
    std::erase_if(_sortedBosses, [](const Boss* boss) { return boss->appear_stage == Boss::NONE; });
    std::ranges::stable_sort(_sortedBosses, {}, &Boss::appear_stage);
  }
  return _sortedBosses;
}

}  // namespace

void Boss::Describe(Fields<Boss>& field) {
  field.Base<Data>();
  ENGINE_FIELDS(field, appear_stage, atk, bossBattleWave, clearRewardGem, hp, hp_renewal, interRewardGem, name, raidLV,
                requirePlayerLevel, resource, stageNum, thumbnail_locked, thumbnail_unlocked, title);
}

// The bosses repeat in cycles, and each full cycle adds their count. With bosses 1 and 2 at stages
// 5 and 10 and a `lastStageCount` of 5, a cycle has 14 stages; stage 20 is the 6th of the second
// cycle, so boss 1 plus 2 gives 3.
int Boss::GetStageNum(int currentStage, int lastStageCount) {
  const std::vector<const Boss*>& bosses = SortedBosses();
  if (bosses.empty()) return 0;

  const Boss& last = *bosses.back();
  const int64_t cycleLength = int64_t{lastStageCount} + last.appear_stage - 1;
  // Keeps the remainder and the division below from dividing by zero.
  if (cycleLength <= 0) return 0;
  const int64_t stagesBefore = int64_t{currentStage} - 1;
  const int64_t stageInCycle = stagesBefore % cycleLength + 1;

  int number = NONE;
  for (const Boss* boss : bosses) {
    if (boss->appear_stage <= stageInCycle) number = boss->stageNum;
  }
  return TruncateToInt(static_cast<double>(number + stagesBefore / cycleLength * std::ssize(bosses)));
}

int Boss::HP_ABTest() const { return GetRemoteConfigInt(RemoteConfig::AB_BOSS) != 0 ? hp_renewal : hp; }

void Stage::Describe(Fields<Stage>& field) {
  field.Base<Data>();
  ENGINE_FIELDS(field, recommend_lv);
}

void Upgrade::Describe(Fields<Upgrade>& field) {
  field.Base<Data>();
  ENGINE_FIELDS(field, boss_critical, cost, level, offline_reward, start_level);
}

int64_t Upgrade::Price() const {
  // Works on a copy without the thousands separators: "1,250" is read as 1250.
  std::string digits = cost;
  std::erase(digits, ',');
  return Util::LongValue(digits);
}

void OfflineReward::Describe(Fields<OfflineReward>& field) {
  field.Base<Data>();
  ENGINE_FIELDS(field, lv, reward_cnt, reward_type);
}

}  // namespace Korvel::Statics
