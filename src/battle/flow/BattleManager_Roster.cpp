/*
 * Keeps the rosters of enemies and items in a run and books what the player gains from them: kill
 * points, coins, tickets and golden keys. Units enter and leave through the register pair, and
 * later sweeps over them, for level marks, distance hiding or the graphics option, go through
 * ForEachEnemy and ForEachItem. A kill flows from EnemyDead to GetKillPoint to LevelUp, and only
 * then are the enemies' marks refreshed against the new level. Kills and coins each run a combo
 * count of their own, from which the pitch methods derive a sound step.
 */
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleItem.h"
#include "battle/player/Player.h"
#include "battle/stage/StageConfig.h"
#include "battle/stage/WaveInfo.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/units/BossEnemy.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Atmosphere.h"
#include "foundation/util/FrameHelper.h"
#include "lobby/IngameView.h"

using namespace Engine;
using Korvel::Core::User;
using Korvel::Util::FrameHelper;

namespace Quorbit {
namespace {

using Common::UserData;

constexpr float COMBO_TIME = 0.3f;
constexpr int HIT_PITCH_CYCLE = 5;
constexpr int COIN_PITCH_CYCLE = 2;
constexpr float HIDE_BEHIND_PLAYER = 10;
constexpr float LOWEST_FANCY_FPS = 30;

// Counts below `climb` pass through; from there the result goes round `cycle` values starting at
// `climb`. With 10 and 5, a count of 14 gives 14 and 15 gives 10 again.
int PitchStep(int count, int climb, int cycle) { return count < climb ? count : (count - climb) % cycle + climb; }

template <class T>
bool Holds(const std::vector<Ref<T>>& roster, const T* member) {
  return std::ranges::find(roster, member, &Ref<T>::Get) != roster.end();
}

/// By index: a visit may activate an object, and that may register another.
template <class T>
void ForEachOf(const std::vector<Ref<T>>& roster, const std::function<void(T&)>& visit, std::string_view missing) {
  // The size is read anew on each pass, so a member added by a visit gets its turn too. A visit
  // must not unregister: erasing moves later entries down, and the next one would be passed over.
  for (size_t i = 0; i < roster.size(); ++i) {
    if (T* member = roster[i]) {
      visit(*member);
    } else {
      Log::Error("{}", missing);
    }
  }
}

}  // namespace

void BattleManager::ForEachEnemy(const std::function<void(Enemy&)>& visit, std::string_view missing) {
  ForEachOf(_enemies, visit, missing);
}

void BattleManager::ForEachItem(const std::function<void(BattleItem&)>& visit) {
  ForEachOf(_items, visit, "Null 인 BattleItem 이 있습니다!!");
}

void BattleManager::RegistEnemy(Enemy& enemy) {
  enemy.Owner().SetParent(enemyLayer);
  // Registering twice is harmless here, whereas RegistItem logs a repeat and stops.
  if (!Holds(_enemies, &enemy)) _enemies.emplace_back(enemy);
  enemy.SetVisibleFx(UserData::Option::Fancy());
  enemy.OnChangePlayerLevel(player->level, false);
}

void BattleManager::UnregistEnemy(Enemy& enemy) { std::erase(_enemies, &enemy); }

void BattleManager::RegistItem(BattleItem* item) {
  if (!item) return Log::Error("Null 아이템을 Regist하려고 합니다!!");
  if (Holds(_items, item)) return Log::Error("동일한 아이템을 Regist하려고 합니다!!");
  _items.emplace_back(item);
  item->SetVisibleFx(UserData::Option::Fancy());
}

void BattleManager::UnregistItem(BattleItem* item) {
  if (!item) return Log::Error("Null 아이템을 Unregist하려고 합니다!!");
  std::erase(_items, item);
}

// Points are granted before the tier is compared, so the check sees the player after this kill's
// level-up. The enemy leaves the roster last; until then the mark refresh relies on isAlive to
// pass over it.
void BattleManager::EnemyDead(Enemy& deadEnemy) {
  GetKillPoint(deadEnemy.KillPoint(), deadEnemy.isCanGetExp);
  if (deadEnemy.isPlayerCanTranscendWhenKillThis && player->EarnedTier() != player->TranscendLevel()) {
    // The change animation would break into a move, or into the kick that throws an elite.
    const bool isBusy = deadEnemy.unitType == E_UnitType::E_ELITE_THROW || player->IsOffTheTrack();
    player->Transcend(player->EarnedTier(), !isBusy);
  }
  UnregistEnemy(deadEnemy);
}

void BattleManager::GetKillPoint(int killPoint, bool isCanGetExp) {
  // A kill pulls `combo` back to the short count, so a run of continueCombo_Pitch steps ends here.
  // Kills without experience still count for the combo.
  combo = ++shortCombo;
  shortComboTimer.StartTimer(COMBO_TIME);
  if (!isCanGetExp) return;
  LevelUp(killPoint);
  UpdateEnemyLevelFx();
  Hud().UpdateLevelPraise();
}

void BattleManager::LevelUp(int levelDelta) {
  player->LevelUp(levelDelta);
  player->ShowLevelUpEffect(levelDelta);
}

void BattleManager::UpdateEnemyLevelFx() {
  ForEachEnemy([this](Enemy& enemy) {
    if (enemy.isAlive()) enemy.OnChangePlayerLevel(player->level, player->IsStartBoostMode());
  });
}

int BattleManager::shortCombo_Pitch() const { return PitchStep(shortCombo, comboPitchRotationCount, HIT_PITCH_CYCLE); }
int BattleManager::diaCombo_Pitch() const { return PitchStep(diaCombo, comboPitchRotationCount_Dia, COIN_PITCH_CYCLE); }

int BattleManager::continueCombo_Pitch() {
  // Starts at the top of the climb whatever came before: after 3 kills the first reading is 10,
  // then 11 up to 14, then 10 again.
  combo = std::max(combo + 1, comboPitchRotationCount);
  return PitchStep(combo, comboPitchRotationCount, HIT_PITCH_CYCLE);
}

void BattleManager::KillStageBoss() {
  ShowEffect("FX_EndGameAttack", player->Owner().Position() + Vec3(0, 17, 3));
  PlaySfx(sfx_hit_final, 0.3f);
  isBossDefeated = true;
  UserData::SetBossKillCount(SaturatingAdd(UserData::BossKillCount(), 1));
  player->PlayHitSfx(true);
  Hud().ShowSpecialPraise();
  // The count, sound and praise above apply even when the wave has no boss or it is already dead;
  // only the death itself needs a living one.
  BossEnemy* boss = curWaveObj ? curWaveObj->bossEnemy() : nullptr;
  if (boss && boss->isAlive()) boss->Die();
}

void BattleManager::GetDia(int amount, bool isSound) {
  // In the bonus world coins go to the wave's own tally instead of the user's balance.
  if (player->IsAnotherDimension()) {
    BattleUIManager::Shared()->AddBonusWaveCoin(amount);
  } else {
    User::AddCoin(amount);
  }
  diaComboTimer.StartTimer(COMBO_TIME);
  player->GetDia(isSound);
  // Raised after player->GetDia, so a pitch read during that call still sees the count before this
  // coin. One pickup is one step, whatever its amount.
  ++diaCombo;
}

void BattleManager::GetTicketInRunning(Vec3) {
  PlaySfx(sfx_get_ticket);
  player->ShowGetBossTicketUI();
  UserData::SetBossTicket(SaturatingAdd(UserData::BossTicket(), 1));
  User::Save();
}

void BattleManager::UseSingleTicket() {
  UserData::SetBossTicket(SaturatingSubtract(UserData::BossTicket(), 1));
  User::Save();
}

void BattleManager::GetGoldenKeyInRunning() {
  PlaySfx(sfx_get_ticket);
  player->ShowGetGoldenKeyUI();
  UserData::SetGoldenKey(SaturatingAdd(UserData::GoldenKey(), 1));
  User::Save();
  Hud().ShowGoldKey();
}

void BattleManager::UpdateHideFarEnemy() {
  const float playerZ = player->Owner().Position().z;
  const float behind = playerZ - HIDE_BEHIND_PLAYER, ahead = playerZ + data_StageConfig->SYS_HideEnemyFromPlayerZ;
  const auto showIfNear = [behind, ahead](const Component& thing) {
    Object& object = thing.Owner();
    const float z = object.Position().z;
    const bool isShown = object.IsActiveSelf();
    // Both tests are strict, so an object exactly on a border keeps its state, and SetActive runs
    // only on a change. With the player at z 50 the rear border is 40: 39 hides, 41 shows, 40
    // stays as it is.
    if (isShown ? z < behind || ahead < z : behind < z && z < ahead) object.SetActive(!isShown);
  };
  ForEachEnemy([&showIfNear](Enemy& enemy) {
    // Dead enemies are neither hidden nor brought back by distance.
    if (enemy.isAlive()) showIfNear(enemy);
  });
  ForEachItem(showIfNear);
}

void BattleManager::ShowAllHidedFarEnemies() {
  const auto show = [](const Component& thing) { thing.Owner().SetActive(true); };
  ForEachEnemy(show);
  ForEachItem(show);
}

void BattleManager::OnChangeFPS(float fps) {
  using Option = UserData::Option;
  // Works downwards only: once the option is off, later calls stop here. A choice made by the user
  // is left alone, and exactly 30 still passes.
  if (fps >= LOWEST_FANCY_FPS || !_useCheckFancy || !Option::Fancy() || Option::FancyChangeByUser()) return;
  Log::Info("<color=#FF0000>NOT FANCY</color>");
  Option::SetFancy(false);
  Option::SetHaptic(false);
  OnChangeFancyOption();
}

Routine BattleManager::Co_FrameHelperClear() {
  co_await Seconds(1.5f);
  FrameHelper::Clear();
}

void BattleManager::OnChangeFancyOption() {
  const bool isFancy = UserData::Option::Fancy();
  ForEachEnemy([isFancy](Enemy& enemy) { enemy.OnChangeFancyOption(isFancy); });
  ForEachItem([isFancy](BattleItem& item) { item.SetVisibleFx(isFancy); });
  UpdateEnemyLevelFx();  // Which of the two marks a strong enemy wears depends on the option.
  if (fogFX_Camera) fogFX_Camera->SetEnabled(isFancy);
}

void BattleManager::UpdateAllAnimSpeed(float timeScale) {
  if (player->animator) player->animator->SetSpeed(timeScale);
  // Walks the layer rather than the roster, so enemies already unregistered by their death but
  // still parented there change speed as well.
  for (const Enemy* enemy : enemyLayer->GetAllInChildren<Enemy>()) {
    if (enemy->animator) enemy->animator->SetSpeed(timeScale);
  }
}

}  // namespace Quorbit
