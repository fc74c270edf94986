/*
 * Works out a run's rewards from the saved stage, the remote configuration and static totals that
 * callers fill in during the run. Those totals outlive a scene, so ClearDiaHelper has to run
 * before a new count; it leaves PlayerLevel alone.
 */
#include "battle/flow/DiaHelper.h"

#include "app/save/User.h"
#include "app/statics/CampaignRows.h"
#include "app/statics/RemoteConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::User;

namespace Quorbit {
namespace {

constexpr float STAGE_BONUS_RATE = 156;
constexpr float BOSS_BONUS_RATE = 0.2f;

}  // namespace

void DiaHelper::ClearDiaHelper() {
  EarnedDiaCount = 0;
  EndGameMultiplyValue = 1;
}

void DiaHelper::IncreaseEarnedDiaCount(int amount) { EarnedDiaCount = SaturatingAdd(EarnedDiaCount, amount); }

int DiaHelper::BonusDiaCount() {
  // Grows with the root of the stages passed: stage 1 gives 0, stage 10 gives 3 * 156 = 468. The
  // inner max keeps the root from a negative number.
  const float stageBonus = std::sqrt(static_cast<float>(std::max(User::Stage(), 1) - 1)) * STAGE_BONUS_RATE;
  const float endLevelBonus =
      EndGameMultiplyValue * GetRemoteConfigFloat(RemoteConfig::BATTLECONFIG_ENDGAME_CONST_VALUE);
  Log::Info("<color=#00ffff>stageBonus: {0},  multiply: {1},  endLevelBonus: {2}</color>", stageBonus,
            EndGameMultiplyValue, endLevelBonus);
  return FloorToInt(stageBonus + endLevelBonus);
}

int DiaHelper::BossLevel(int stage) {
  const int bossNumber = Boss::GetStageNum(stage, GetRemoteConfigInt(RemoteConfig::BOSS_LAST_STAGE_COUNT));
  // The first boss has the minimum level, and each later one adds a full increase. The sums stop
  // at the int limits instead of wrapping.
  const int rise =
      SaturatingMultiply(GetRemoteConfigInt(RemoteConfig::BOSS_LEVEL_INCREASE), SaturatingSubtract(bossNumber, 1));
  return SaturatingAdd(GetRemoteConfigInt(RemoteConfig::BOSS_LEVEL_MIN), rise);
}

int DiaHelper::BonusKillBoss() {
  // One stage back, because the finish line has already advanced the saved stage.
  const int bossLevel = BossLevel(SaturatingSubtract(User::Stage(), 1));
  const auto surplus = static_cast<float>(SaturatingSubtract(PlayerLevel, bossLevel));
  // With PlayerLevel 30 and a boss of level 20 this is 2 + 4 = 6.
  return FloorToInt(surplus * BOSS_BONUS_RATE + static_cast<float>(bossLevel) * BOSS_BONUS_RATE);
}

}  // namespace Quorbit
