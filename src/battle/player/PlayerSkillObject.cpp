/*
 * Flies a skill object down the track and settles what its contacts do to enemies. `Init` arms the
 * host, speed and lifetime; each update then moves the object and feeds the timer, whose alarm
 * switches it off. A contact passes through `CollisionProc`, which leaves a live enemy to the
 * `BaseBulletAI` on the same object, or, without one, to the host's basic damage.
 */
#include "battle/player/PlayerSkillObject.h"

#include "battle/flow/BattleManager.h"
#include "battle/flow/TimeManager.h"
#include "battle/player/Player.h"
#include "battle/units/Enemy.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"

using namespace Engine;

namespace Quorbit {
namespace {

Object* ShowHitOn(const Enemy& enemy, const std::string& effect) {
  return Unit::CreateEffect(effect, -FORWARD, &enemy, E_PosRef::BODY);
}

bool CanBeStruck(const Enemy* enemy) { return enemy && enemy->isPlayerCanAttackThis; }

}  // namespace

Object& PlayerSkillObject::Init(Player& host, float lifeTime, float forwardSpeed, Vec3 position) {
  hostPlayer = host;
  speed = forwardSpeed;
  Physics::Teleport(Owner(), position);
  skillDurationTime.StartTimer(lifeTime);
  return Owner();
}

void PlayerSkillObject::OnFirstFrame() {
  skillDurationTime.AddAlarmListener(*this, [this] { TurnOff(); });
}

void PlayerSkillObject::OnUpdate() {
  const float deltaTime = TimeManager::deltaTime();
  Owner().Translate(FORWARD * (speed * deltaTime));
  skillDurationTime.ElapsedTime(deltaTime);
}

void PlayerSkillObject::OnContactBegin(const Contact& contact) { CollisionProc(contact.OtherObject()); }

void PlayerSkillObject::CollisionProc(const Object& other) {
  auto* enemy = other.Get<Enemy>();
  // A contact that comes before `Init` has set a host is ignored.
  if (!hostPlayer || !enemy || enemy->objectType != BattleObjectType::ENEMY || enemy->isDead()) return;
  if (auto* behaviour = Owner().Get<BaseBulletAI>()) return behaviour->hitEvent(enemy);
  hostPlayer->DoBasicDamage(*enemy);
}

void BulletAI_IceAxe::hitEvent(Enemy* hitEnemy) {
  // After an elite the axe stays active until `OnAfterUpdate`, so `isDead` keeps further contacts
  // in that frame from killing anyone.
  if (isDead || !CanBeStruck(hitEnemy)) return;
  isDead = hitEnemy->unitType == E_UnitType::E_ELITE;
  Battle().player->PlayHitSfx(isDead);
  if (isDead) {
    PlaySfx(Battle().sfx_hit_final, 0.3f);
    if (Object* burst = ShowHitOn(*hitEnemy, "FX_hit_07")) burst->SetLocalScale(Vec3(2));
  }
  hitEnemy->Die();
  ShowHitOn(*hitEnemy, "FX_hit_Ilsum");
}

// `OnEnable` clears the flag, so the axe can cut again the next time it is switched on.
void BulletAI_IceAxe::OnAfterUpdate() {
  if (isDead) Owner().SetActive(false);
}

void BulletAI_Ilsum::hitEvent(Enemy* hitEnemy) {
  if (!CanBeStruck(hitEnemy)) return;
  hitEnemy->Die();
  Battle().player->PlayHitSfx(hitEnemy->isSpecialKillMotion);
  ShowHitOn(*hitEnemy, "FX_hit_Ilsum");
  if (hitEnemy->isPlayerCanTranscendWhenKillThis) PlaySfx(Battle().sfx_hit_final, 0.3f);
}

}  // namespace Quorbit
