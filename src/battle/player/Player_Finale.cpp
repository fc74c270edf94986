/*
 * Moves the character along set paths for the end of a stage and the boss fights. `MoveToDest` is
 * the shared hop: it keeps one handle, so that a new hop replaces the last. Centring and the
 * flight to the boss are routines of their own, and of these two only centring guards against
 * being started twice.
 */
#include "battle/flow/BlendOver.h"
#include "battle/flow/TimeManager.h"
#include "battle/player/CharacterLooks.h"
#include "battle/player/Player.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"

using namespace Engine;

namespace Quorbit {
namespace {

constexpr float CENTERING_TIME = 0.5f;
constexpr float HOP_TIME = 0.1f;

}  // namespace

void Player::MoveToCenterWhile1Sec() {
  if (!isMovingToCenter) StartRoutine(MoveToCenterWhile1SecProc());
}

Routine Player::MoveToCenterWhile1SecProc() {
  isMovingToCenter = true;
  const float from = Position().x, to = _dimensionPivotPosX;
  // Blends x alone on the battle's clock; the hops read the engine's clock instead.
  co_await BlendOver(CENTERING_TIME, TimeManager::deltaTime,
                     [this, from, to](float t) { DragToXPosition(Lerp(from, to, t)); });
  isMovingToCenter = false;
}

void Player::MoveToDest(Vec3 destination, float duration) {
  // Two hops at once would both write the position.
  _co_dashAtkMove.Stop();
  _co_dashAtkMove = StartRoutine(CO_MoveToDest(destination, duration));
}

Routine Player::CO_MoveToDest(Vec3 destPos, float duration) {
  // `start` is read when the hop is requested, so a hop that interrupts another sets out from
  // wherever that one had got to.
  return BlendOver(duration, Time::Delta,
                   [this, start = Position(), destPos](float t) { Owner().SetPosition(Lerp(start, destPos, t)); });
}

void Player::EnterIdle() {
  SwitchPhase(E_PlayerPhase::IDLE_ENTER);
  playerDragMoveManager = {};
  if (!rigid) return;
  rigid->SetGravity(true);
  rigid->SetKinematic(false);
  rigid->SetFrozen(Axes::None(), Axes::All());
}

void Player::Victory() {
  SwitchPhase(E_PlayerPhase::VICTORY);
  PlayAnimation("Victory");
  MoveToDest({_dimensionPivotPosX, Position().y, Position().z}, 0);
}

void Player::BossBattle_Ready() {
  MoveToCenterWhile1Sec();
  PlayAnimation("BS_Ready");
  ShowYellowTrail();
}

void Player::ShowYellowTrail() {
  if (!_yellowTrail) return;
  _yellowTrail->SetActive(true);
  Object* hips = _skin ? _skin->Owner().FindDescendant("Rigfellow_bone/Hips") : nullptr;
  // Without a hips bone the trail is shown where it already hangs.
  if (!hips) return;
  _yellowTrail->SetParent(hips);
  _yellowTrail->SetLocalPose({});
}

void Player::BossBattle_ReachToBoss(Vec3 destination, float durationTime) {
  StartRoutine(CO_BossBattle_ReachToBoss(destination, durationTime));
}

// Unlike a hop, the flight takes the time of the frame that it has just waited for.
Routine Player::CO_BossBattle_ReachToBoss(Vec3 destPos, float durationTime) {
  const Vec3 start = Position();
  // A duration of 0 skips the loop, and with it the division, and goes straight to `destPos`.
  for (float elapsed = 0; elapsed < durationTime; elapsed += Time::Delta()) {
    Owner().SetPosition(Lerp(start, destPos, elapsed / durationTime));
    co_await NextFrame();
  }
  Owner().SetPosition(destPos);
}

void Player::BossBattle_FinishSelect() {
  MoveToDest({_dimensionPivotPosX, 0, Position().z}, HOP_TIME);
  PlayAnimation("BS_Finish_Ready");
}

void Player::BossBattle_Finish() {
  MoveToDest({_dimensionPivotPosX, 0, Position().z}, 0);
  PlayAnimation("BS_Finish");
}

// Each tap hops it to the boss's other side.
void Player::BossRaid_DoBasicAttack() {
  PlaySwing();
  Random& random = Random::Shared();
  const float y = random.Range(2.0f, 10.0f);
  const float x = isRightAtk ? random.Range(6.5f, 7.0f) : random.Range(-8.0f, -7.8f);
  // Measured from the pivot, not from the current place, so that repeated hops do not drift
  // sideways.
  MoveToDest({_dimensionPivotPosX + x, y, Position().z}, HOP_TIME);
  // Flipped last, so that the swing and the side of this tap use the same value.
  isRightAtk = !isRightAtk;
}

}  // namespace Quorbit
