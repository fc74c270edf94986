/*
 * Carries an enemy from its first frame through contact and damage to its flight off the track.
 * The first frame registers it with the battle, unless it is a boss, and may swap its model for a
 * flat picture. Contact with a living player starts the encounter once, and Die prepares the
 * flight that OnUpdate then performs frame by frame. The strength glow and the choice of model or
 * picture follow the player's level and the graphics option.
 */
#include "battle/units/Enemy.h"

#include "app/save/UserData.h"
#include "app/services/HapticUtil.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/TimeManager.h"
#include "battle/player/Player.h"
#include "battle/stage/StageConfig.h"
#include "battle/ui/UI_PlayerAddLevelText.h"
#include "battle/units/EnemyAddOns.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Contact.h"

using namespace Engine;

namespace Quorbit {
namespace {

using namespace Ingame::PlaneEnemy;
using Option = Common::UserData::Option;

constexpr float FLY_SCATTER = 5;
constexpr float FLY_SIDE_SPEED = 25;  // For each unit that it stands beside the character.
constexpr float FLY_UP_SPEED = 40, FLY_FORWARD_SPEED = 35;

}  // namespace

void FightRules::Describe(Fields<FightRules>& field) {
  ENGINE_FIELDS(field, isPlayerCanAttackThis, isAlwaysPlayerWinThis, isAlwaysPlayerDefeatThis,
                isThisAttacksMeWhenMyLevelIsLow, isThisPushesMeWhenMyLevelIsLow, isThisKillsMeWhenMyLevelIsLow,
                isPlayerCanTranscendWhenKillThis, isSpecialKillMotion, isCanGetExp, isExpIsAlways1, isEndLevelEnemy);
}

void Enemy::Describe(Fields<Enemy>& field) {
  field.Base<Unit>();
  field.Base<FightRules>();
  ENGINE_FIELDS(field, isSpecialKillSound, isDieFlying, _shadow, _modelRoot, _planeEnemyType, _strongFx,
                _strongFx_NoFancy, _minusLevelText);
}

void Enemy::OnFirstFrame() {
  Unit::OnFirstFrame();
  objectType = BattleObjectType::ENEMY;
  if (!_strongFx) _strongFx = Owner().GetInChildren<EnemyAddOn_ShowStrongFX>();  // Before the roster sets the marks.

  const auto* initializer = Owner().Get<EnemyInitializer>();
  const E_UnitType type = initializer ? initializer->unitType : unitType;
  // The initializer's type takes precedence over the enemy's own. Both boss types stay out of the
  // roster.
  if (type != E_UnitType::E_BOSS && type != E_UnitType::E_PORTAL_BOSS) Battle().RegistEnemy(*this);

  // A crowd must not move in step.
  if (animator && !animator->CurrentState().empty()) animator->Restart(Random::Shared().Value());
  // The shadow is meant for the ground, so an enemy placed higher than a small tolerance starts
  // without one.
  if (Owner().Position().y > 0.01f) SetVisibleShadow(false);
  if (!Option::Fancy() && unitType != E_UnitType::E_ELITE_THROW) MakeFlatPicture();
}

void Enemy::OnUpdate() {
  if (isDead() && isDieFlying) UpdateDieFlying();
}

void Enemy::OnContactBegin(const Contact& contact) { CollisionProc(contact.OtherObject()); }

void Enemy::CollisionProc(const Object& other) {
  const auto* player = other.Get<Player>();
  // The mark is taken last, after the checks for a living player, so touching anything else does
  // not use it up. Nothing clears it, so further contacts with the player are ignored.
  if (player && player->isAlive() && !std::exchange(_isCollised, true)) CollisedWithPlayer();
}

int Enemy::HitDamage(int damage) {
  const int reported = Unit::HitDamage(damage);
  // What is left after the hit becomes the new reference level, which lowers both what isWeak
  // compares and what KillPoint is worth.
  initialLevel = level;
  auto* box = Owner().Get<EnemyAddOn_ShowLevelBox>();
  if (box && Battle().phase != E_GamePhase::DEAD) box->UpdateHostLevelChanged();
  return reported;
}

bool Enemy::Die() {
  // When the base class refuses the death, nothing below runs and the battle is not told of it.
  if (!Unit::Die(false)) return false;
  if (_planeEnemyRenderer) _planeEnemyRenderer->ToDie();
  // The model is the one in sight when the graphics option has been turned on since the picture was made.
  const bool showsModel = !_planeEnemyRenderer || !_planeEnemyRenderer->Owner().IsActiveSelf();
  if (showsModel && animator && animator->HasState("Die")) animator->Play("Die");
  Common::HapticUtil::Haptic_EnemyHit();

  const Vec3 position = Owner().Position();
  const float beside = position.x - Battle().player->Owner().Position().x;
  // An enemy is thrown towards the side it stands on. At 0.4 units to the right of the player it
  // gets 0.4 × 25 = 10, plus a scatter of -5 to 5, so a sideways speed between 5 and 15.
  dieFlyingX = Random::Shared().Range(-FLY_SCATTER, FLY_SCATTER) + beside * FLY_SIDE_SPEED;
  dieFlyingStartY = position.y;
  if (_strongFx) _strongFx->SetVisibleFxWithLevel(false);
  Show(_strongFx_NoFancy, false);
  SetVisibleShadow(false);
  Battle().EnemyDead(*this);
  return true;
}

// Puts off the flight alone: the death itself, with its haptic and the report to the battle,
// happens at once.
bool Enemy::WaitAndDie(float waitTime) {
  dieFlyWaitTime = waitTime;
  return Die();
}

void Enemy::UpdateDieFlying() {
  const float deltaTime = TimeManager::deltaTime();
  if (dieFlyWaitTime > 0) {
    dieFlyWaitTime -= deltaTime;
    return;
  }
  Owner().Translate(Vec3(dieFlyingX, FLY_UP_SPEED, FLY_FORWARD_SPEED) * deltaTime);
  // The limit counts from the height at which the enemy died: with a start of 3 and a remove
  // height of 20 it vanishes above 23. The object is switched off, not destroyed.
  if (Owner().Position().y > dieFlyingStartY + Battle().data_StageConfig->Enemy_DieRemoveHeight)
    Owner().SetActive(false);
}

bool Enemy::isWeak() const {
  const Player& player = *Battle().player;
  // A tie goes to the player: level 5 against 5 counts as weak. In the start boost every enemy
  // does.
  return player.level >= initialLevel || player.IsStartBoostMode();
}

void Enemy::OnChangePlayerLevel(int playerLevel, bool playerHasSuperPower) {
  if (!_strongFx) return;
  const bool isStronger = level > playerLevel && !playerHasSuperPower;
  // At most one of the two glows is asked for, depending on the graphics option. An enemy without
  // the add-on has returned above and gets neither.
  _strongFx->SetVisibleFxWithLevel(isStronger && Option::Fancy());
  Show(_strongFx_NoFancy, isStronger && !Option::Fancy());
}

void Enemy::SetVisibleFx(bool isVisible) {
  if (_strongFx) _strongFx->SetVisibleFxWithForce(isVisible);
}

void Enemy::OnChangeFancyOption(bool isFancy) {
  SetVisibleFx(isFancy);
  MakeFlatPicture();
  // Without a picture the model has to stay in sight, since there is nothing to put in its place.
  if (!_planeEnemyRenderer) return;
  _planeEnemyRenderer->Owner().SetActive(!isFancy);
  Show(_modelRoot, isFancy);
}

void Enemy::MakeFlatPicture() {
  PlaneEnemyManager* pictures = PlaneEnemyManager::NullableInstance;
  // Leaves the model as it is when a picture already exists, when the enemy has no picture type or
  // when there is no manager to make one. A null renderer below has the same effect.
  if (_planeEnemyRenderer || _planeEnemyType == EEnemyType::Unknown || !pictures) return;
  if (auto* renderer = pictures->InstantiateRenderer(_planeEnemyType, Owner())) ChangeToPlaneMode(*renderer);
}

void Enemy::ChangeToPlaneMode(PlaneEnemyRenderer& renderer) {
  _planeEnemyRenderer = renderer;
  renderer.Owner().SetActive(true);
  Show(_modelRoot, false);
}

void Enemy::ShowLevelDownEffect(int levelDelta) {
  // Takes the loss as a positive number and shows it negated, so 3 reads -3. The saturating
  // subtraction keeps the lowest int from overflowing when its sign is turned.
  if (_minusLevelText) _minusLevelText->ShowLevelUpEffect(SaturatingSubtract(0, levelDelta));
}

}  // namespace Quorbit
