/*
 * Launches the player's skills. Each DoSkill method plays a sound and passes an effect name, life
 * time, speed, position and sometimes a scale to LaunchSkill, which creates the effect and starts
 * its PlayerSkillObject. DoPsvSkill is the timed way in: it picks a skill by transcendLevel and
 * waits for psvSkillTimer between launches.
 */
#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerSkillObject.h"
#include "lobby/IngameView.h"

using namespace Engine;

namespace Quorbit {

// The result is null when the effect can't be created or has no PlayerSkillObject, so a caller
// must test it before use.
Object* Player::LaunchSkill(const std::string& effect, float lifeTime, float speed, Vec3 position, float scale) {
  Object* object = CreateEffect(effect);
  auto* skill = object ? object->Get<PlayerSkillObject>() : nullptr;
  if (!skill) return nullptr;
  object->SetLocalScale(Vec3(scale));
  return &skill->Init(*this, lifeTime, speed, position);
}

void Player::DoSkill_Axe() {
  PlaySfx(Battle().sfx_throwAxe, 2);
  LaunchSkill("FX_IceAxeThrow", 1.3f, 80, Position() + Vec3(0, 2, 1.6f));
  Battle().Hud().HideTutoMoveUI();
  ShowDashEffect();
}

void Player::DoSkill_Ilsum() {
  PlaySfx(Battle().sfx_ilsum, 0.5f);
  Object* slash = LaunchSkill("FX_Ilsum", 0.25f, 0, Position() + FORWARD * 1.5f);
  if (slash) slash->SetParent(t_body ? t_body.Get() : &Owner());
}

void Player::DoSkill() {
  PlaySfx(Battle().sfx_skill);
  LaunchSkill("FX_FireTornado", 1.1f, 50, {Position().x, 0, Position().z + 10}, 1.5f);
}

void Player::DoSkill_IceSpread() {
  PlaySfx(Battle().sfx_skill);
  LaunchSkill("FX_IceSpread", 1.1f, 30, Position());
}

void Player::DoSkill_Small() {
  PlaySfx(Battle().sfx_skill);
  LaunchSkill("FX_FireTornado", 1.1f, 50, Position(), 0.3f);
}

void Player::DoSkill_Strong() {
  PlaySfx(Battle().sfx_skill);
  LaunchSkill("FX_WaterTornado", 2.6f, 40, {0, 0, Position().z + 3});
}

void Player::DoPsvSkill() {
  if (psvSkillTimer.IsRunning()) return;
  // Levels other than 1 and 2 launch nothing and leave the timer stopped.
  if (transcendLevel == 2) {
    DoSkill_Small();
    psvSkillTimer.StartTimer(3);
  } else if (transcendLevel == 1) {
    DoSkill_IceSpread();
    psvSkillTimer.StartTimer(2);
  }
}

}  // namespace Quorbit
