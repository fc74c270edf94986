/*
 * Resolves what the character touches, the fights it wins or loses, its death and its revival.
 * Contacts go by object type to a track, an item or `CollisionEnemyProc`, which compares levels
 * and may strike the enemy or hurt the character. Damage, invincibility and the flinch come
 * together in `HitDamage`; both kinds of death end in `DieProc`, which hands the body to the
 * ragdoll. `ReviveAt` undoes that, and relies on the level that `Die_Fall` stored.
 */
#include "app/save/User.h"
#include "app/statics/ItemRows.h"
#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleItem.h"
#include "battle/objects/BattleTrack.h"
#include "battle/player/CharacterLooks.h"
#include "battle/player/Player.h"
#include "battle/units/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Contact.h"
#include "foundation/util/tessel/Transforms.h"
#include "lobby/LobbyUIMain.h"
#include "rewards/TrialRewardManager.h"

using namespace Engine;
using Korvel::Core::User;
using Korvel::Statics::EShopMainCategory;

namespace Quorbit {
namespace {

constexpr int LOSING_DAMAGE = 10;
constexpr float KNOCK_BACK_SPEED = -10;
constexpr float INVINCIBLE_TIME = 1.3f;
constexpr float PITCH_STEP = 0.08f;
// Hits closer together than this share one sound.
constexpr float SOUND_REST = 0.03f;

bool FallsToABoost(E_UnitType type) {
  using enum E_UnitType;
  return type == E_BASIC || type == E_ELITE || type == E_BOSS || type == E_SPIKE || type == E_FIREBULLET;
}

// Step 0 plays at normal pitch, step 5 at 1 + 0.08 * 5 = 1.4.
float PitchOf(int step) { return 1 + PITCH_STEP * static_cast<float>(step); }

Object* CreateFirstEffect(const std::vector<std::string>& names, Vec3 offset, const Unit& target, E_PosRef spot) {
  return names.empty() ? nullptr : Unit::CreateEffect(names.front(), offset, &target, spot);
}

/// Slows the whole engine while it lives. A routine's locals end however the routine does, a scene load included.
class EngineSlowMotion {
 public:
  explicit EngineSlowMotion(float timeScale) { Apply(timeScale); }
  // A copy's destructor would bring full speed back too early.
  EngineSlowMotion(const EngineSlowMotion&) = delete;
  ~EngineSlowMotion() { Apply(1); }

 private:
  static void Apply(float timeScale) {
    Time::SetScale(timeScale);
    // The physics step shrinks with the time scale, so physics runs as often in real time as
    // before: at 0.2 each step covers a fifth of the usual time.
    Time::SetPhysicsStep(Time::DEFAULT_PHYSICS_STEP * timeScale);
  }
};

}  // namespace

void Player::OnContactBegin(const Contact& contact) { CollisionProc(contact.OtherObject()); }

void Player::CollisionProc(const Object& other) {
  auto* touched = other.Get<BattleObject>();
  if (!touched || isDead()) return;
  switch (touched->objectType) {
    case BattleObjectType::TRACK:
      if (auto* track = other.Get<BattleTrack>()) track->CollisionProc();
      break;
    case BattleObjectType::ITEM:
      if (auto* item = other.Get<BattleItem>()) item->CollisionProc();
      break;
    case BattleObjectType::ENEMY: CollisionEnemyProc(other.Get<Enemy>()); break;
    default: break;
  }
}

bool Player::Beats(const Enemy& enemy) const {
  if (_startBoostMode && FallsToABoost(enemy.unitType)) return true;
  // An equal level is enough to win. The start boost above skips both the level and the attackable
  // flag.
  return enemy.isPlayerCanAttackThis && enemy.LevelToBeat() <= level;
}

void Player::CollisionEnemyProc(Enemy* enemy) {
  if (!enemy || enemy->isDead()) return;
  if (Beats(*enemy)) return DoBasicAttack(*enemy);

  // An enemy that is not beaten may still be harmless: at level 10, one of level 10 that cannot be
  // attacked does nothing, while one of level 12 can hurt. The always-win flag overrules the
  // always-defeat flag.
  const bool isHarmful = !enemy->isAlwaysPlayerWinThis && (enemy->isAlwaysPlayerDefeatThis || enemy->level > level);
  if (!isHarmful || invincibleTimer.IsRunning()) return;
  if (enemy->isThisKillsMeWhenMyLevelIsLow) {
    // This costs the enemy's full initial level and skips the push; the two milder flags below can
    // both apply.
    HitDamage(enemy->initialLevel);
    return;
  }
  if (enemy->isThisAttacksMeWhenMyLevelIsLow) HitDamage(LOSING_DAMAGE);
  if (enemy->isThisPushesMeWhenMyLevelIsLow) PushBack();
}

void Player::PushBack() {
  moveSpeed = KNOCK_BACK_SPEED;
  Invincible(INVINCIBLE_TIME);
}

void Player::PlaySwing() { PlayAnimation(isRightAtk ? "Attack1" : "Attack2"); }

void Player::PlayAttackOn(const Enemy& target) {
  const bool isOnRope = _phase == E_PlayerPhase::ROPESWING;
  if (target.unitType == E_UnitType::E_ELITE_THROW && !isOnRope) return PlayAnimation("SpinKick");
  // The kick above may break into a jump; other attacks leave the jumping pose alone.
  if (isJumping) return;
  if (target.isSpecialKillMotion && _phase != E_PlayerPhase::JUMPPING && !isOnRope) return PlayAnimation("finish4");
  PlaySwing();
}

void Player::DoBasicAttack(Enemy& target) {
  PlayAttackOn(target);
  CreateAtkFX();
  // Flipped after both the swing and the slash have read it, so that they show the same side.
  isRightAtk = !isRightAtk;

  Object* hit = CreateFirstEffect(basicHitFxs, FORWARD * (_modelScale * 3), target, E_PosRef::BODY);
  if (hit && target.Owner().Position().x < Position().x) tesselExtension::SetScaleX(*hit, -hit->LocalScale().x);
  DoBasicDamage(target);
}

void Player::CreateAtkFX() {
  // A body scaled to 1.5 lifts the slash by 1.5; at 1 or below it is not lifted.
  const Vec3 lift = UP * std::max(0.0f, (_modelScale - 1) * 3);
  Object* slash = CreateFirstEffect(basicSlashFxs, lift, *this, E_PosRef::BODY);
  if (!slash || !_skin) return;
  const float slant = isRightAtk ? Random::Shared().Range(-80.0f, -40.0f) : Random::Shared().Range(40.0f, 80.0f);
  // It leans with the body on a wall or a rope.
  const Quat roll = Euler(0, 0, _skin->Owner().LocalEuler().z);
  const Vec3 feet = _skin->Owner().Position();
  // Turns the slash around the feet instead of its own middle, so that it stays by the tilted
  // body.
  slash->SetPosition(feet + roll * (slash->Position() - feet));
  slash->SetRotation(roll * Euler(0, 0, slant));
  slash->SetLocalScale(Vec3(_modelScale * 1.2f));
}

void Player::DoBasicDamage(Enemy& target) {
  PlayHitSfx(target.isSpecialKillMotion || target.isSpecialKillSound);
  target.HitDamage(target.initialLevel);
  if (target.isAlive() || !target.isPlayerCanTranscendWhenKillThis) return;
  CreateFirstEffect(finalMovementFXs, FORWARD * 5.0f, target, E_PosRef::PIVOT);
  Battle().DoCameraShake();
  PlaySfx(Battle().sfx_hit_final, 0.3f);
}

void Player::PlayHitSfx(bool forceCombo) {
  if (sfxRestTimer.IsRunning()) return;
  BattleManager& battle = Battle();
  const float pitch = PitchOf(forceCombo ? battle.continueCombo_Pitch() : battle.shortCombo_Pitch());
  PlaySfx(battle.sfx_hit2, 0.2f, pitch);
  PlaySfx(battle.sfx_hit, 0.4f, pitch);
  sfxRestTimer.StartTimer(SOUND_REST);
}

void Player::GetDia(bool isSound) {
  if (isSound) PlayGetDiaSound();
}

void Player::PlayGetDiaSound() {
  if (sfxRestTimer_Dia.IsRunning()) return;
  PlaySfx(Battle().diaSFX, 0.5f, PitchOf(Battle().diaCombo_Pitch()));
  sfxRestTimer_Dia.StartTimer(SOUND_REST);
}

int Player::HitDamage(int damage) {
  const int reported = Unit::HitDamage(damage);
  // The phase is read after the base call: the loss is not shown once the battle is in its `DEAD`
  // phase.
  if (Battle().phase != E_GamePhase::DEAD) ShowLevelDownEffect(damage);
  if (isAlive()) {
    Invincible(INVINCIBLE_TIME);
    Flinch();
  } else {
    HideLevelUI();
    Show(deadLevelIcon, true);
  }
  return reported;
}

void Player::Flinch() {
  PlayAnimation("Flinch");
  PlaySfx(Battle().sfx_bash, 0.4f);
  ShowDeathHitEffect();
}

bool Player::Die() {
  if (!Unit::Die(false)) return false;
  DieProc(E_DieType::DIE_ENDLEVEL);
  return true;
}

void Player::Die_Fall() {
  // Stored before the base call, because `ReviveAt` gives this level back.
  Battle().LastLevelBeforeDie = level;
  Unit::Die(true);
  DieProc(E_DieType::DIE_FALL);
}

void Player::DieProc(E_DieType dieType) {
  BattleManager& battle = Battle();
  battle.ForceExitStartBoost();
  Show(_shadow, false);
  Show(jumpFX, false);
  // The old phase is kept for the choice of the fall camera below, where a hammer hit has its own
  // for either side.
  const E_PlayerPhase lastPhase = std::exchange(_phase, E_PlayerPhase::DEAD);
  // An enabled animator would go on posing the bones that the ragdoll should move.
  if (animator) animator->SetEnabled(false);
  _skin->SetEnableRagdoll(true);
  _skin->SetMaterialToAllRenderers(battle.deadMat);

  if (dieType == E_DieType::DIE_FALL) {
    PlaySfx(battle.deadSFX_Fall, 0.3f);
    _skin->AddForceToRagdoll({0, -200, 50});
    SetVisibleCanvas(false);
    switch (lastPhase) {
      case E_PlayerPhase::HAMMER_HIT_R: battle.CamAni_Die_Fall_HammerR(); break;
      case E_PlayerPhase::HAMMER_HIT_L: battle.CamAni_Die_Fall_HammerL(); break;
      default: battle.CamAni_Die_Fall(); break;
    }
    battle.ShowEffect("FX_FallEmo", Position() + Vec3(0, 4.5f, -1));
    // Raised before the popup routine reads it: a count of 1 offers a revival, 2 or more a skip.
    BattleManager::SetDieCountInThisStage(BattleManager::DieCountInThisStage() + 1);
    StartRoutine(CO_WaitAndFallDeadProc(0.2f));
  } else if (dieType == E_DieType::DIE_ENDLEVEL) {
    _skin->AddForceToRagdoll({30, 300, 110});
    PlaySfx(battle.deadSFX, 0.2f);
    ShowDeathHitEffect();
    StartRoutine(SlowMotionAWhile(0.2f, 0.3f));
    battle.SwitchPhase(E_GamePhase::DEAD);
  }
}

void Player::ShowDeathHitEffect() { Battle().ShowEffect("FX_hit_10", Position() + Vec3(0, 2, 1.3f)); }

Routine Player::CO_WaitAndFallDeadProc(float waitTime) {
  co_await Seconds(waitTime);
  LobbyUIMain& ui = Battle().UIMain();
  BattleManager::DieCountInThisStage() > 1 ? ui.ShowSkipThisLevelPopup() : ui.ShowRevivePopup();
}

Routine Player::SlowMotionAWhile(float timeScale, float duration) {
  const EngineSlowMotion slowMotion(timeScale);
  co_await Seconds(duration);
}

void Player::ReviveAt(Vec3 destination) {
  ResetJump();  // A move that outlived it must not carry it off again.
  SetAlive(true);
  if (animator) animator->SetEnabled(true);
  Show(_shadow, true);
  // Must precede `RebuildLooks`, which sizes the new body by the tier that this level earns.
  level = Battle().LastLevelBeforeDie;
  RebuildLooks();
  SetVisibleCanvas(true);
  Battle().CamAni_StartToBack();
  // Played after the rebuild, since a new skin brings its own animator.
  PlayAnimation("Idle");
  TeleportTo(destination);
  UpdateLevelUI();
}

// A new skin is the end of the ragdoll. What was picked up on trial is kept.
void Player::RebuildLooks() {
  TrialRewardManager& trial = TrialRewardManager::Instance();
  const auto* item = trial.IsRewardCollected() ? trial.TryGetSelectedReward(User::Stage()) : nullptr;
  const EShopMainCategory category = item ? item->MainCategoryEnum : EShopMainCategory::Unknown;
  TryChangeSkinIngame(category == EShopMainCategory::Skin ? item->item_id : SavedSkinId());
  // The skin change has just attached the saved weapon, so a trial weapon has to replace it
  // afterwards.
  if (category == EShopMainCategory::Weapon) TryChangeWeaponIngame(item->item_id);
}

}  // namespace Quorbit
