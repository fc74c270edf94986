/*
 * Runs the life of anything that carries a level, where the level doubles as health. HitDamage
 * lowers it and calls Die at 0, and Die goes through SetAlive, which also switches the hit
 * collider. SetCamp moves the unit and its collider to a side's layer. CreateEffect serves effects
 * from the battle's object pools and makes a pool on first demand.
 */
#include "battle/units/Unit.h"

#include "battle/flow/BattleManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

using namespace Engine;

namespace Quorbit {
namespace {

constexpr int LATE_POOL_SIZE = 30;

}  // namespace

void BattleObject::Describe(Fields<BattleObject>& field) { ENGINE_FIELDS(field, objectType); }

void Unit::Describe(Fields<Unit>& field) {
  field.Base<BattleObject>();
  ENGINE_FIELDS(field, initialLevel, level, unitType, isNotDie, moveSpeed, animator, model, t_body, _isTurnGrayWhenDie);
}

void Unit::OnFirstFrame() {
  rigid = Owner().Get<Body>();
  // With several colliders, the last one found becomes the hit collider.
  for (Collider* collider : Owner().GetAll<Collider>()) hitCollider = collider;
}

int Unit::HitDamage(int damage) {
  // A hit takes no more than the unit has: at level 5, damage 8 takes 5 and kills, and 5 is
  // reported. If `isNotDie` holds the unit at level 1, the report is 4.
  const int taken = std::min(level, damage);
  level = SaturatingSubtract(level, taken);
  if (level <= 0 && isAlive()) Die();
  const int reported = SaturatingSubtract(taken, isAlive() ? 1 : 0);
  hitEvent.Raise(reported);
  return reported;
}

bool Unit::Die(bool force) {
  if (isNotDie && !force) {
    level = 1;
    return false;
  }
  // Death is set before the event is raised, so listeners already find the unit dead and its
  // collider off.
  SetAlive(false);
  dieEvent.Raise();
  if (_isTurnGrayWhenDie) TurnGrayAllMaterials();
  return true;
}

void Unit::LevelUp(int levelDelta) { SetLevel(SaturatingAdd(level, levelDelta)); }

void Unit::SetAlive(bool alive) {
  alive__ = alive;
  if (hitCollider) hitCollider->SetEnabled(alive);
}

void Unit::SetCamp(E_Camp side) {
  camp__ = side;
  // NONE is stored as the camp, but the layers stay as they were.
  if (side == E_Camp::NONE) return;
  const Layer layer = Layer::Named(side == E_Camp::ALLY ? "Ally" : "Enemy");
  Owner().SetLayer(layer);
  if (!hitCollider) return;
  hitCollider->Owner().SetLayer(layer);
  for (const auto& child : hitCollider->Owner().Children()) child->SetLayer(layer);
}

void Unit::TurnGrayAllMaterials() {
  if (auto* renderer = model ? model->Get<Renderer>() : nullptr) renderer->SetMaterial(Battle().deadMat);
}

void Unit::PlayAnimation(std::string_view state) {
  if (animator) animator->Play(state);
}

std::string Unit::EffectPath(std::string_view fxName) { return fmt::format("Prefabs/Effects/{}", fxName); }

Object* Unit::CreateEffect(const std::string& fxName, const Unit* targetUnit, E_PosRef targetPosRef, bool isAttach) {
  BattleManager& battle = Battle();
  Object* effect = battle.GetObject(fxName);
  if (!effect) {
    // A second request after making the pool tells a late effect from one that can't be had, which
    // gives null.
    battle.CreateObjectPool(fxName, EffectPath(fxName), LATE_POOL_SIZE, 0);
    effect = battle.GetObject(fxName);
  }
  if (!effect) return nullptr;

  // Parent and pose are reset first, so nothing remains of a target this pooled object was
  // attached to earlier.
  effect->SetParent(battle.effectLayer);
  effect->SetLocalPose({});
  if (targetUnit) {
    Object& spot = targetPosRef == E_PosRef::BODY && targetUnit->t_body ? *targetUnit->t_body : targetUnit->Owner();
    effect->SetPosition(spot.Position());
    if (isAttach) effect->SetParent(&spot);
  }
  return effect;
}

Object* Unit::CreateEffect(const std::string& fxName, Vec3 offset, const Unit* targetUnit, E_PosRef targetPosRef,
                           bool isAttach) {
  Object* effect = CreateEffect(fxName, targetUnit, targetPosRef, isAttach);
  if (effect) effect->Translate(offset);
  return effect;
}

}  // namespace Quorbit
