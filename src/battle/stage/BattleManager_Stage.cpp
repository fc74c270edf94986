/*
 * Chooses and builds the wave of a stage, then adjusts the levels of its key enemies. CreateStage
 * tries the raid wave, the forced development wave and the numbered campaign wave in that order,
 * and each is built by BuildWave, which sets curWaveObj. The two level methods go through
 * ForEachEnemy and write with SetAuthoredLevel, so the wave's enemies must be in place before they
 * run.
 */
#include "app/save/User.h"
#include "app/startup/BuildSetting.h"
#include "app/statics/RemoteConfig.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/DiaHelper.h"
#include "battle/flow/PlayerDataManager.h"
#include "battle/stage/StageConfig.h"
#include "battle/stage/WaveInfo.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyAddOns.h"
#include "bossraid/BossRaidManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::BuildTools::BuildSetting;
using Korvel::Core::User;

namespace Quorbit {
namespace {

/// Under `AB_STARTLV` these two stages trade places.
constexpr int EARLY_TRADED_STAGE = 2, LATE_TRADED_STAGE = 29;

constexpr int RAID_PART_COUNT = 3;
constexpr float FIRST_RAID_PART_Z = 42;
// With the start above, the three parts stand at z 42, 182 and 322.
constexpr float RAID_PART_LENGTH = 140;

float DepthOf(const Enemy& enemy) { return enemy.Owner().Position().z; }

/// On equal depth the one met first stays.
void KeepFarther(Enemy*& farthest, Enemy& enemy) {
  if (!farthest || DepthOf(enemy) > DepthOf(*farthest)) farthest = &enemy;
}

// The level is held in the initializer and twice in the enemy. All three are set together, and
// before the labels are told, so that these show the new value.
void SetAuthoredLevel(Enemy& enemy, EnemyInitializer& initializer, int level) {
  initializer.initialLevel = enemy.initialLevel = enemy.level = level;
  for (auto* label : enemy.Owner().GetAllInChildren<EnemyLevelLabel>()) label->UpdateHostLevelChanged();
}

}  // namespace

void BattleManager::CreateStage() {
  // A raid wave that fails to load or build returns false, so the later choices still get their
  // turn.
  if (TryCreateStage_Boss() || TryCreateStage_Dev()) return;

  int stage = std::max(PlayerDataManager::Shared()->curStageNum(), 1);
  std::string_view suffix;
  if ((stage == EARLY_TRADED_STAGE || stage == LATE_TRADED_STAGE) &&
      GetRemoteConfigInt(RemoteConfig::AB_STARTLV) == 1) {
    suffix = "_AA";
    // Subtracting from the sum swaps the pair: 31 - 2 = 29 and 31 - 29 = 2.
    stage = EARLY_TRADED_STAGE + LATE_TRADED_STAGE - stage;
  }
  // Stages past the last wave start over: with 50 waves, stage 50 gives 50 and stage 51 gives 1.
  // The lower bound of 1 keeps the remainder from dividing by zero.
  const int number = (stage - 1) % std::max(data_StageConfig->totalWaveCount, 1) + 1;

  const Object* wave = nullptr;
  if (GetRemoteConfigInt(RemoteConfig::AB_HARD) == 1) {
    wave = Resources::Template(fmt::format("Prefabs/EnemyWave/Wave_{0}_Hard{1}", number, suffix));
  }
  // Also reached when the hard variant of this number doesn't exist.
  if (!wave) wave = Resources::Template(fmt::format("Prefabs/EnemyWave/Wave_{0}{1}", number, suffix));
  if (!wave) return Log::Error("[BattleManager.CreateStage] 스테이지 로드에 실패했습니다. stage: {0}", number);
  if (!BuildWave(*wave))
    return Log::Error("[BattleManager.CreateStage] 스테이지 생성에 실패했습니다. stage: {0}", number);
  Log::Info("<color=#00FFFF>[BattleManager.CreateStage] 일반 스테이지 로드. stage: {0}</color>", number);
}

// Returns a message for the first missing wave, or an empty string when none is missing or there
// is no config. It looks at the plain names only, not at the hard or suffixed variants.
std::string BattleManager::Check() const {
  for (int number = 1; data_StageConfig && number <= data_StageConfig->totalWaveCount; ++number) {
    const std::string path = fmt::format("Prefabs/EnemyWave/Wave_{}", number);
    if (!Resources::Exists(path)) {
      return fmt::format("the campaign counts {} waves, and there is no {}", data_StageConfig->totalWaveCount, path);
    }
  }
  return {};
}

// False means the new object has no WaveInfo, and curWaveObj is then empty.
bool BattleManager::BuildWave(const Object& wave) {
  curWaveObj = wave.Instantiate(enemyLayer, {}).Get<WaveInfo>();
  return static_cast<bool>(curWaveObj);
}

bool BattleManager::TryCreateStage_Boss() {
  if (!BossRaidManager::IsBossStage()) return false;
  const bool isShort = GetRemoteConfigInt(RemoteConfig::AB_BOSS) == static_cast<int>(E_AB_TEST::OTHER);
  const std::string_view path = isShort ? "Prefabs/EnemyWave/Wave_Boss_Shorten" : "Prefabs/EnemyWave/Wave_Boss_1";
  const Object* wave = Resources::Template(path);
  if (!wave) {
    Log::Error("[BattleManager.TryCreateStage_Boss] 보스 스테이지를 로드하지 못했습니다. path: {}", path);
    return false;
  }
  if (!BuildWave(*wave)) {
    Log::Error("[BattleManaber.TryCreateStage_Boss] 보스 스테이지 생성에 실패했습니다. path: {}", path);
    return false;
  }
  if (!isShort) AddWaveParts();
  return true;
}

void BattleManager::AddWaveParts() {
  const int choices = std::max(data_StageConfig->BSRaid_MaxWavePartsCount, 1);
  std::vector<int> drawn;
  for (int i = 0; i < RAID_PART_COUNT; ++i) {
    // With five choices and 2 and 3 already drawn, another 2 becomes a second 3.
    const int index = Random::Shared().Range(0, choices);
    // A repeat moves on by one, and that one is taken whether or not it repeats too.
    drawn.push_back(std::ranges::count(drawn, index) > 0 ? (index + 1) % choices : index);
  }
  Pose place{.position = {0, 0, FIRST_RAID_PART_Z}};
  for (const int index : drawn) {
    const Object* part = Resources::Template(fmt::format("Prefabs/EnemyWave/WaveParts/WaveParts_{}", index));
    if (part) part->Instantiate(enemyLayer, place);
    // The place moves on even if a part is missing, which leaves a gap but keeps the later parts
    // where they belong.
    place.position.z += RAID_PART_LENGTH;
  }
}

bool BattleManager::TryCreateStage_Dev() {
  if (!BuildSetting::IS_DEV() || !data_StageConfig->forceStage) return false;
  if (BuildWave(*data_StageConfig->forceStage)) return true;
  Log::Error("[BattleManaber.TryCreateStage_Dev] 개발용 스테이지 생성에 실패했습니다.");
  return false;
}

// Raises the farthest elite that doesn't end the stage. The result is stored as the new initial
// level, so a second call on the same wave would raise it again.
void BattleManager::EnemyLevelUpWithStageIncrease() {
  Enemy* lastElite = nullptr;
  ForEachEnemy(
      [&lastElite](Enemy& enemy) {
        const auto* initializer = enemy.Owner().Get<EnemyInitializer>();
        // An initializer with its flag off overrules the flag on the enemy.
        const bool endsTheStage = enemy.isEndLevelEnemy && (!initializer || initializer->isEndLevelEnemy);
        if (enemy.unitType == E_UnitType::E_ELITE && !endsTheStage) KeepFarther(lastElite, enemy);
      },
      "Null 인 Enemy가 있습니다!!");
  if (!lastElite) return;

  const int rise = Lobby::UI::StageDataManager::Shared().GetStageRecommendedLevel(User::Stage());
  auto* initializer = lastElite->Owner().Get<EnemyInitializer>();
  if (!initializer) return Log::Error("마지막 엘리트몹이 EnemyInitializer 를 안가지고 있습니다!");
  SetAuthoredLevel(*lastElite, *initializer, SaturatingAdd(initializer->initialLevel, rise));
}

void BattleManager::LevelUpEndLevelEnemies_ForRepresentBossLevelUp() {
  const int firstBossLevel = GetRemoteConfigInt(RemoteConfig::BOSS_LEVEL_MIN);
  const int bossLevel = DiaHelper::BossLevel(User::Stage());
  // A minimum of 0 would divide by zero, so it counts as a ratio of 1, which changes nothing.
  const float ratio = firstBossLevel == 0 ? 1 : static_cast<float>(bossLevel) / static_cast<float>(firstBossLevel);
  if (ratio == 1) return;

  Enemy* last = nullptr;
  ForEachEnemy([&last, ratio](Enemy& enemy) {
    const Object& object = enemy.Owner();
    auto* initializer = object.Get<EnemyInitializer>();
    // Here either flag is enough, on the enemy or on its initializer.
    if (!enemy.isEndLevelEnemy && !(initializer && initializer->isEndLevelEnemy)) return;
    if (!object.GetInChildren<EnemyAddOn_ShowLevel>()) {
      return Log::Error("EndLevel Enemy 레벨계산 :  enemyLevelUI가 없습니다. : {}", object.Name());
    }
    if (!initializer)
      return Log::Error("EndLevel Enemy 레벨계산 : EnemyInitializer 를 안가지고 있습니다! : {}", object.Name());
    // With a minimum of 10 and a boss level of 25 the ratio is 2.5, so an initial level of 7
    // becomes 17, the fraction being dropped.
    SetAuthoredLevel(enemy, *initializer, TruncateToInt(ratio * static_cast<float>(initializer->initialLevel)));
    KeepFarther(last, enemy);
  });
  // The farthest one gets the exact boss level in place of its scaled one. It is sure to have an
  // initializer, as enemies without one returned before KeepFarther.
  if (last) SetAuthoredLevel(*last, *last->Owner().Get<EnemyInitializer>(), bossLevel);
}

}  // namespace Quorbit
