/*
 * Breaks walls apart when something on a chosen layer touches them. Both kinds of wall pass the
 * contact to Brickbreak, which relies on Brickwork::Burst to free the bricks and to let only the
 * first break through. AI_Wall goes on to shrink its fragments, play a sound and raise dust.
 */
#include "battle/objects/Walls.h"

#include "battle/flow/BattleManager.h"
#include "battle/flow/BlendOver.h"
#include "battle/flow/TimeManager.h"
#include "battle/units/Unit.h"
#include "engine/core/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"

using namespace Engine;

namespace Quorbit {
namespace {

constexpr float BLAST_HEIGHT = 2.4f, BLAST_FORCE = 800, BLAST_RADIUS = 3;

}  // namespace

void Wall_Fragments::Describe(Fields<Wall_Fragments>& field) { ENGINE_FIELDS(field, _shrinkDuration); }

Routine Wall_Fragments::CO_Shrink() {
  // The scale is 1 - t, driven by the battle's clock, and the object is switched off once the
  // blend is over.
  co_await BlendOver(_shrinkDuration, TimeManager::deltaTime, [this](float t) { Owner().SetLocalScale(Vec3(1 - t)); });
  Owner().SetActive(false);
}

void Brickwork::Describe(Fields<Brickwork>& field) { ENGINE_FIELDS(field, PlayerLayerMask, EnemyLayerMask, pieces); }

bool Brickwork::Burst(Vec3 origin, float force, float radius) {
  if (std::exchange(_isHit, true)) return false;
  for (const auto& piece : pieces) {
    // The bricks must stop being kinematic first, since a kinematic body does not respond to
    // forces.
    piece->SetKinematic(false);
    piece->AddExplosionForce(force, origin, radius);
  }
  return true;
}

void AI_Wall::Describe(Fields<AI_Wall>& field) {
  field.Base<Brickwork>();
  ENGINE_FIELDS(field, AllyBulletLayerMask, fragments);
}

void AI_Wall::OnContactBegin(const Contact& contact) {
  const Object& other = contact.OtherObject();
  if ((PlayerLayerMask | EnemyLayerMask | AllyBulletLayerMask).Has(other.GetLayer())) Brickbreak(other.Position());
}

void AI_Wall::Brickbreak(Vec3 collisionPos) {
  // The blast takes its x from whatever hit the wall and the rest from the wall: a hit at x 1.5 on
  // a wall at (0, 0, 20) bursts at (1.5, 2.4, 20).
  const Vec3 blast{collisionPos.x, Owner().Position().y + BLAST_HEIGHT, Owner().Position().z};
  // A wall that was broken before stops here, so its sound and dust do not come twice.
  if (!Burst(blast, BLAST_FORCE, BLAST_RADIUS)) return;
  for (const auto& fragment : fragments) fragment->StartShrink();
  PlaySfx(Battle().sfx_breakWall, 0.5f);
  if (Object* dust = Unit::CreateEffect("FX_hit_07")) {
    dust->SetPosition(blast);
    dust->SetLocalScale(Vec3(2));
  }
}

void Wall_Breakable::OnContactBegin(const Contact& contact) {
  const Object& other = contact.OtherObject();
  if ((PlayerLayerMask | EnemyLayerMask).Has(other.GetLayer())) Brickbreak(other.Position());
}

}  // namespace Quorbit
