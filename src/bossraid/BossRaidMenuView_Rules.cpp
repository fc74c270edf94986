/*
 * Decides which bosses are unlocked, where the menu opens and what health a boss has left. The
 * answers are worked out on each call from the boss table, the player's progress, the saved
 * records and the remote variant, with nothing cached here. Reading a record through
 * GetBossFightInfo may also write the save file.
 */
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "app/statics/CampaignRows.h"
#include "app/statics/RemoteConfig.h"
#include "bossraid/BossRaidMenuView.h"
#include "engine/core/Log.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::User;

namespace Quorbit::Lobby::UI::BossRaid {
namespace {

bool IsShortRaid() { return GetRemoteConfigInt(RemoteConfig::AB_BOSS) == 1; }

std::vector<const Boss*> AllRows() {
  std::vector<const Boss*> rows = DataBase::GetValues<Boss>();
  if (rows.empty()) Log::Error("[BossRaidMenuView.ShowStage()] Boss가 없습니다.");
  return rows;
}

}  // namespace

// Variant 1, the short raid, is therefore a ladder too.
bool BossRaidMenuView::IsLadder() { return GetRemoteConfigInt(RemoteConfig::AB_BOSS) != 0; }

int BossRaidMenuView::FindLastStageNum() {
  int last = Boss::NONE;
  for (const Boss* boss : AllRows()) last = std::max(last, boss->stageNum);
  return last;
}

int BossRaidMenuView::FindLastUnlockedStageNum() {
  const std::vector<const Boss*> rows = AllRows();
  const auto first = std::ranges::find(rows.rbegin(), rows.rend(), 1, &Boss::stageNum);
  const Boss* best = first == rows.rend() ? nullptr : *first;
  if (!best) Log::Error("StageNum == 1 인 보스스테이지가 없습니다!!");

  // Locked bosses are skipped rather than ending the search, and the boss at position 1 is the
  // starting point without a lock test.
  for (const Boss* boss : rows) {
    if (boss->stageNum > (best ? best->stageNum : 1) && GetIsUnlocked(*boss)) best = boss;
  }
  if (!best) return 1;

  // With 3 as the best and beaten, the short raid opens on 4 if the table has a 4, otherwise on 3.
  const int next = best->stageNum + 1;
  const bool movesOn =
      IsShortRaid() && GetBossFightInfo(*best).killCount != 0 && std::ranges::count(rows, next, &Boss::stageNum) > 0;
  return movesOn ? next : best->stageNum;
}

bool BossRaidMenuView::GetIsUnlocked(const Boss& boss) {
  if (!IsBossUnlocked_StageCond(boss)) return false;
  return !IsLadder() || (IsBossUnlocked_ClearedPrevStageCond(boss) && IsBossUnlocked_LevelCond(boss));
}

bool BossRaidMenuView::IsBossUnlocked_StageCond(const Boss& boss) { return User::Stage() >= boss.appear_stage; }

// Goes by position, not table order: a boss at 3 needs a kill at 1 and at 2, and the boss at 1
// passes with nothing to check.
bool BossRaidMenuView::IsBossUnlocked_ClearedPrevStageCond(const Boss& boss) {
  return std::ranges::all_of(DataBase::GetValues<Boss>(), [&boss](const Boss* other) {
    const bool isEarlier = other->stageNum > 0 && other->stageNum < boss.stageNum;
    return !isEarlier || GetBossFightInfo(*other).killCount > 0;
  });
}

bool BossRaidMenuView::IsBossUnlocked_LevelCond(const Boss& boss) {
  return Common::UserData::UpgradeStartLevel() >= boss.requirePlayerLevel;
}

BossRaidMenuView::BossFightInfo BossRaidMenuView::GetBossFightInfo(const Boss& boss) {
  BossRaidManager& raids = BossRaidManager::Shared();
  auto saved = raids.TryGetBossFightInfo(boss.id);
  if (!saved) return {.id = boss.id, .remainHP = boss.HP_ABTest()};

  if (IsShortRaid() && saved->remainHP > boss.hp_renewal) {
    // With `hp` 1000 and `hp_renewal` 400, a saved 750 becomes 300. The result no longer exceeds
    // `hp_renewal`, so later reads leave it alone.
    const float rescaled = HealthRate(saved->remainHP, boss.hp) * static_cast<float>(boss.hp_renewal);
    saved->remainHP = std::max(TruncateToInt(rescaled), 1);  // 0 would be saved as a kill.
    raids.SaveBossRaidResult(boss.id, saved->remainHP);
  }
  return *saved;
}

}  // namespace Quorbit::Lobby::UI::BossRaid
