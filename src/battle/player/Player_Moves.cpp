/*
 * Runs the character's special moves: jumps, dashes, wall rides, rails, ropes and hammer hits, and
 * the passage to the other dimension. An entry method usually calls `ResetJump` and starts a
 * routine that sets the position frame by frame under a phase of its own. `curJumpCoroutine` and
 * `dashCo` hold such routines for later moves to find. Moves that come back to the track end by
 * handing a downward speed to `ResumeFall`, often through `Land`. `_dimensionPivotPosX` is the
 * middle of the track in use, so that the same code serves both worlds.
 */
#include "battle/flow/BattleManager.h"
#include "battle/flow/TimeManager.h"
#include "battle/player/CharacterLooks.h"
#include "battle/player/Player.h"
#include "battle/stage/StageConfig.h"
#include "battle/stage/WaveInfo.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/render/Lines.h"
#include "engine/scene/Spline.h"
#include "lobby/IngameView.h"

using namespace Engine;

// A move is a routine that owns the character's height and depth for a while, on the battle's clock; in the draggable
// phases the finger keeps steering x.
namespace Quorbit {
namespace {

using enum E_PlayerPhase;

constexpr float HARD_LANDING = -20, SOFT_LANDING = -10;

// Seconds, peak height and forward distance: the plain jump covers 30 units in 1 s and rises 7 on
// the way.
constexpr float jumpDuration = 1, jumpHeight = 7, jumpAmountZ = 30;
constexpr float jumpDuration_Ilsum = 0.9f, jumpHeight_Ilsum = 3, jumpAmountZ_Ilsum = 21;
constexpr float jumpDuration_FinishLine = 1.3f, jumpHeight_FinishLine = 10, jumpAmountZ_FinishLine = 50;
constexpr float jumpDuration_FallRecovery = 1.3f, jumpHeight_FallRecovery = 5, jumpAmountZ_FallRecovery = 25;
// In seconds. The jumps that may land early peak at 0.5 and 0.45, so ground met during the climb
// does not end them.
constexpr float EARLIEST_LANDING = 0.5f;
constexpr float LEAST_LEDGE = 0.15f;  // How deep the feet must sink into a surface for a jump to end on it.
constexpr int FALL_RECOVERY_DAMAGE = 10;

constexpr float dashSpeed = 40, dashJumpHeight = 1.5f;

constexpr float wallRidingCenterY = 3, wallRidingAngle = 50, enterDuration = 0.15f, exitDuration = 0.6f;
constexpr float jumpAmountZ_ExitWallRideMode = 16;
constexpr float WALL_BEYOND_EDGE = 0.7f;

// Distances along the rail.
constexpr float RAIL_START = 0.6f, RAIL_END_MARGIN = 2.5f, _grindEnterLerpLength = 5, _grindEnterDuration = 15;
constexpr float _grindExitDuration = 0.7f, jumpAmountZ_ExitGrindRailMode = 16;

constexpr float _ropeSwingEnterDuration = 0.5f, _jumpAmountZ_EnterRopeSwing = 15, _ropeswingEnterHeight = 6.7f;
constexpr float _ropeSwingDuration = 0.9f, _swingHeight = 7, _jumpAmountZ_RopeSwing = 60;
constexpr float _swingExitDuration = 0.9f, _jumpAmountZ_ExitRopeSwing = 30;
constexpr float ROPE_TOP_HEIGHT = 18, ROPE_ROLL_PER_UNIT = 13;
constexpr Vec3 ROPE_FROM_HAND{0, 0.4f, 0.4f};

constexpr float _hammerFallStartTime = 0.1f, _hammerFallSpeed = 20, _hammerPushEndTime = 0.3f, _hammerPushDistance = 10;

constexpr float AXE_HOP_SPEED = 20;

/// Rises from 0 to 1 and back as `t` goes from 0 to 1.
float Arc(float t) { return std::sin(PI * t); }

}  // namespace

struct Player::JumpShape {
  float duration, height, distance;
  bool landsEarly = false;      // On higher ground, in the second half.
  bool returnsToTrack = false;  // Its base moves to height 0 during the first half.
};

// Leaves x as it is, which lets steering go on during a move.
void Player::SetHeightAndDepth(float y, float z) { Owner().SetPosition({Position().x, y, z}); }

void Player::Land(float ySpeed) {
  PlayAtSpeed("Run", 1);
  isJumping = false;
  ResumeFall(ySpeed);
}

bool Player::StartJump(E_PlayerPhase phase, Routine jump) {
  // The old move has to stop first, or two routines would write the position in the same frame.
  ResetJump();
  SwitchPhase(phase);
  curJumpCoroutine = StartRoutine(std::move(jump));
  return true;
}

bool Player::Jump() { return StartJump(JUMPPING, CO_Jumping()); }
bool Player::Jump_FinishLine() { return StartJump(JUMPPING, CO_Jumping_FinishLine()); }

bool Player::Jump_Ilsum() {
  PlaySfx(Battle().sfx_skill);
  return StartJump(JUMPPING_ILSUM, CO_Jumping_Ilsum());
}

bool Player::Jump_FallRecovery() {
  HitDamage(FALL_RECOVERY_DAMAGE);
  return StartJump(JUMPPING, CO_Jumping_FallRecovery());
}

// The whole drop of this frame is looked at: a long frame would carry the feet past the reach of the ground check.
bool Player::LandsOnHigherGround(float lastY) {
  const Vec3 feet = Position();
  // The sweep starts from the higher of the two heights, so that it never runs upwards.
  const auto above = _movement.MoveInAir({feet.x, std::max(lastY, feet.y), feet.z}, feet, BOX);
  // With the feet at 2, a surface at 2.1 is passed over and one at 2.2 ends the jump.
  if (!above.isGrounded || above.position.y - feet.y < LEAST_LEDGE) return false;
  Owner().SetPosition(above.position);
  return true;
}

Routine Player::Co_JumpArc(JumpShape shape) {
  isJumping = true;
  const Vec3 start = Position();
  const float endY = shape.returnsToTrack ? 0 : start.y;
  for (jumpTimer = TimeManager::deltaTime(); jumpTimer < shape.duration;) {
    const float t = jumpTimer / shape.duration;
    const float lastY = Position().y;
    // A quarter into a fall recovery from height -4, the base is halfway at -2 and the arc adds
    // about 3.5, which gives about 1.5.
    SetHeightAndDepth(Lerp(start.y, endY, 2 * t) + Arc(t) * shape.height, start.z + t * shape.distance);
    jumpTimer += TimeManager::deltaTime();
    if (shape.landsEarly && jumpTimer > EARLIEST_LANDING && LandsOnHigherGround(lastY)) co_return;
    co_await NextFrame();
  }
  const float lastY = Position().y;
  // The loop stops short of `t` = 1, so the exact end is set here, and this last drop is checked
  // for ground as well.
  SetHeightAndDepth(endY, start.z + shape.distance);
  if (shape.landsEarly) LandsOnHigherGround(lastY);
}

Routine Player::CO_Jumping() {
  PlayAnimation("Jump");
  Show(jumpFX, true);
  co_await Co_JumpArc({jumpDuration, jumpHeight, jumpAmountZ, true});
  ResumeFall(HARD_LANDING);  // It keeps its jumping pose until it touches ground.
}

Routine Player::CO_Jumping_Ilsum() {
  Replay(skillActivatedFX);
  PlayAnimation("Jump_Ilsum");
  co_await Co_JumpArc({jumpDuration_Ilsum, jumpHeight_Ilsum, jumpAmountZ_Ilsum, true});
  Land(SOFT_LANDING);
}

Routine Player::CO_Jumping_FinishLine() {
  PlayAnimation("Jump");
  // Neither option is set: it flies the full arc and comes down to the height it left.
  co_await Co_JumpArc({jumpDuration_FinishLine, jumpHeight_FinishLine, jumpAmountZ_FinishLine});
  Land(HARD_LANDING);
}

Routine Player::CO_Jumping_FallRecovery() {
  PlayAnimation("Jump");
  co_await Co_JumpArc({jumpDuration_FallRecovery, jumpHeight_FallRecovery, jumpAmountZ_FallRecovery, false, true});
  Land(SOFT_LANDING);
}

void Player::ShowDashEffect() { CreateEffect("FX_Dash", this); }

void Player::Dash(float dashAmount, bool isWaterDash) {
  ResetJump();
  SwitchPhase(DASHING);
  PlayAtSpeed(isWaterDash ? "Run" : "Dash", isWaterDash ? 1.5f : 1);
  Show(isWaterDash ? waterDashFX : dashFX, true);
  ShowDashEffect();
  dashCo = StartRoutine(Dash_Proc(dashAmount, isWaterDash));
}

Routine Player::Dash_Proc(float dashAmount, bool isWaterDash) {
  const Vec3 start = Position();
  ResetDragStartPos();
  for (float travelled = 0; travelled < dashAmount;) {
    // A dash of 20 at speed 40 takes half a second.
    travelled += TimeManager::deltaTime() * dashSpeed;
    // Clamped because the last step can overshoot `dashAmount`, where the arc would turn negative.
    const float hop = isWaterDash ? 0 : Arc(Clamp01(travelled / dashAmount)) * dashJumpHeight;
    SetHeightAndDepth(start.y + hop, start.z + travelled);
    co_await NextFrame();
  }
  SetHeightAndDepth(start.y, Position().z + TimeManager::deltaTime() * dashSpeed);
  Show(dashFX, false);
  Show(waterDashFX, false);
  ResetDragStartPos();
  Land(SOFT_LANDING);
}

/// The somersault from a wall, a rail or a rope back onto the track. Unless it `startsAtOnce`, its first frame already
/// counts.
Routine Player::Co_RollDown(float duration, float endY, float distance, bool startsAtOnce) {
  // A longer way down plays the clip more slowly: 0.6 s gives a speed of about 1.67, 0.9 s about
  // 1.11.
  PlayAtSpeed("Jump_Roll", 1 / duration);
  TurnSkin(Vec3(0));
  const Vec3 start = Position();
  // A wall ride shifts the label, so it slides back from wherever it is and reaches 0 as the roll
  // ends.
  const float labelShift = playerCanvas->LocalPosition().x;
  for (jumpTimer = startsAtOnce ? 0 : TimeManager::deltaTime(); jumpTimer < duration;) {
    const float t = jumpTimer / duration;
    SetHeightAndDepth(Lerp(start.y, endY, t), start.z + t * distance);
    SetLabelShift(labelShift * (1 - t));
    jumpTimer += TimeManager::deltaTime();
    co_await NextFrame();
  }
  SetHeightAndDepth(endY, start.z + distance);
  SetLabelShift(0);
}

void Player::EnterWallRideMode(E_DIR dir) {
  ResetJump();
  if (rigid) {
    // Gravity would otherwise work against the routine, which sets the position on the wall
    // itself.
    rigid->SetGravity(false);
    rigid->SetKinematic(true);
  }
  StartRoutine(EnterWallRideMode_Proc(dir));
}

Routine Player::EnterWallRideMode_Proc(E_DIR dir) {
  const bool isRight = dir == E_DIR::RIGHT;
  // An unknown direction gives 0: the body is led upright to the middle at height 0, and neither
  // phase nor camera changes.
  const float side = dir == E_DIR::UNKNOWN ? 0 : isRight ? 1 : -1;
  if (side != 0) {
    SwitchPhase(isRight ? WALL_RIDING_R_ENTER : WALL_RIDING_L_ENTER);
    Battle().PlayCamera(isRight ? "WallRide_Enter_R" : "WallRide_Enter_L");
  }
  const Vec2 start = Position();
  // On the right with a `Player_MoveMaxX` of 5, the wall is at the pivot + 5.7 and at height 3.
  const Vec2 wall{_dimensionPivotPosX + side * (Battle().data_StageConfig->Player_MoveMaxX + WALL_BEYOND_EDGE),
                  std::abs(side) * wallRidingCenterY};
  // The references stay valid because the routine's locals live until it ends.
  const auto pose = [&](float t) {
    // Depth is read back each frame, so movement along the track goes on during the climb.
    Owner().SetPosition({Lerp(start, wall, t), Position().z});
    TurnSkin({0, 0, side * wallRidingAngle * t});
    SetLabelShift(isRight ? -t : t);
  };
  for (float elapsed = TimeManager::deltaTime(); elapsed < enterDuration;) {
    pose(elapsed / enterDuration);
    elapsed += TimeManager::deltaTime();
    co_await NextFrame();
  }
  pose(1);
  if (side != 0) SwitchPhase(isRight ? WALL_RIDING_R_ING : WALL_RIDING_L_ING);
}

void Player::ExitWallRideMode() {
  // An exit asked for while the body is still entering the wall is ignored.
  if (_phase == WALL_RIDING_L_ING || _phase == WALL_RIDING_R_ING)
    curJumpCoroutine = StartRoutine(ExitWallRideMode_Proc());
}

Routine Player::ExitWallRideMode_Proc() {
  // Read before `SwitchPhase` overwrites the phase.
  const bool isRight = _phase == WALL_RIDING_R_ING;
  SwitchPhase(isRight ? WALL_RIDING_R_EXIT : WALL_RIDING_L_EXIT);
  Battle().PlayCamera(isRight ? "WallRide_Exit_R" : "WallRide_Exit_L");
  co_await Co_RollDown(exitDuration, 0, jumpAmountZ_ExitWallRideMode, true);
  Land(HARD_LANDING);
}

void Player::EnterGrindRailMode(Spline* spline) {
  // While a ride holds `_curSplineObj`, another rail cannot start one.
  if (_curSplineObj || !spline) return;
  ResetJump();
  StartRoutine(Co_EnterGrindRailMode(spline));
}

Routine Player::Co_EnterGrindRailMode(Ref<Spline> spline) {
  _curSplineObj = spline;
  grindPhase = 0;
  SwitchPhase(GRINDRAIL);
  PlayAtSpeed("Jump_Roll_Short", 2);
  const Vec3 entry = Position();
  const float total = spline->Length();

  // A death ends the ride: the ragdoll has the body from then on.
  for (_curGrindRailDistance = RAIL_START; _curGrindRailDistance < total - RAIL_END_MARGIN && isAlive();) {
    const Vec3 onRail = spline->PointAt(_curGrindRailDistance / total);
    // Draws the body onto the rail over the first 5 units: at 2.5 it is halfway between the entry
    // point and the rail.
    Owner().SetPosition(Lerp(entry, onRail, _curGrindRailDistance / _grindEnterLerpLength));
    _curGrindRailDistance =
        std::min(_curGrindRailDistance + TimeManager::deltaTime() * moveSpeed, total - RAIL_END_MARGIN);
    // `exchange` is reached only past 15 units and yields 0 once, so the pose and the effect start
    // a single time.
    if (_curGrindRailDistance > _grindEnterDuration && std::exchange(grindPhase, 1) == 0) {
      PlayAnimation("GrindRail_Enter");
      Show(_grindFX, true);
    }
    co_await NextFrame();
  }
  Show(_grindFX, false);
  // Must be empty before the exit starts, or no other rail could catch the character on the way
  // down.
  _curSplineObj = nullptr;
  if (isAlive()) curJumpCoroutine = StartRoutine(Co_ExitGrindRailMode());
}

// Touching another rail on the way down stops this, as any new move does.
Routine Player::Co_ExitGrindRailMode() {
  SwitchPhase(GRINDRAIL_EXIT);
  co_await Co_RollDown(_grindExitDuration, 0, jumpAmountZ_ExitGrindRailMode);
  Land(HARD_LANDING);
}

void Player::EnterRopeSwing() {
  ResetJump();
  StartRoutine(Co_RopeSwingEnter());
}

Routine Player::Co_RopeSwingEnter() {
  SwitchPhase(ROPESWING);
  isJumping = true;
  PlayAnimation("Enter_RopeSwing");
  // Kept in a member because the swing and the exit measure their heights from it as well.
  _ropeswingEnterBaseHeight = Position().y;
  const float startZ = Position().z;
  for (jumpTimer = TimeManager::deltaTime(); jumpTimer < _ropeSwingEnterDuration;) {
    const float t = jumpTimer / _ropeSwingEnterDuration;
    // Half the arc's input gives only its rising side, so the full 6.7 is reached at the end.
    SetHeightAndDepth(_ropeswingEnterBaseHeight + Arc(t / 2) * _ropeswingEnterHeight,
                      startZ + t * _jumpAmountZ_EnterRopeSwing);
    jumpTimer += TimeManager::deltaTime();
    co_await NextFrame();
  }
  if (isAlive()) curJumpCoroutine = StartRoutine(Co_RopeSwing());
}

Routine Player::Co_RopeSwing() {
  Battle().camAni->SetSpeed(1);
  Battle().PlayCamera("RopeSwing_Enter");
  PlayAtSpeed("RopeSwing", 1);
  const float base = _ropeswingEnterBaseHeight, startZ = Position().z;
  // The rope hangs over the middle of the swing: 30 units ahead and 18 above the entry height.
  const Vec3 top{_dimensionPivotPosX, base + ROPE_TOP_HEIGHT, startZ + _jumpAmountZ_RopeSwing / 2};
  _rope->SetPosition(top);
  _rope->SetActive(true);
  LineRenderer& line = *_rope->Get<LineRenderer>();
  line.points = {top, top};

  for (jumpTimer = TimeManager::deltaTime(); jumpTimer < _ropeSwingDuration;) {
    const float swing = _swingCurve.Evaluate(jumpTimer);
    // The curve takes seconds, not a fraction. At a swing of 0 or 1 the body is 7 above the base,
    // and at 0.5 it dips to 3.5.
    SetHeightAndDepth(base + _swingHeight * (1 - Arc(swing) / 2), startZ + Clamp01(swing) * _jumpAmountZ_RopeSwing);
    // Two units off the centre roll the body by 2 * 13 = 26.
    TurnSkin({0, 0, (Position().x - _dimensionPivotPosX) * ROPE_ROLL_PER_UNIT});
    line.points[1] = _skin->WeaponTransform_Right()->Position() + ROPE_FROM_HAND;
    jumpTimer += TimeManager::deltaTime();
    co_await NextFrame();
  }
  _rope->SetActive(false);
  // Awaited inside this routine, so that `curJumpCoroutine` still covers the way down.
  co_await Co_ExitRopeSwing();
}

Routine Player::Co_ExitRopeSwing() {
  Battle().PlayCamera("RopeSwing_Exit");
  // It returns to the height at which the rope was entered, not to 0.
  co_await Co_RollDown(_swingExitDuration, _ropeswingEnterBaseHeight, _jumpAmountZ_ExitRopeSwing);
  if (animator) animator->SetSpeed(1);
  ResumeFall(HARD_LANDING);
}

void Player::HammerHit(int direction) {
  // A second hit must not restart the fall, and a dead body is left to its ragdoll.
  if (_phase == DEAD || _phase == HAMMER_HIT_L || _phase == HAMMER_HIT_R) return;
  const bool isLeft = direction < 0;
  // `DieProc` later picks the fall camera by this phase.
  SwitchPhase(isLeft ? HAMMER_HIT_L : HAMMER_HIT_R);
  PlayAnimation(isLeft ? "Hammer_Hit_L" : "Hammer_Hit_R");
  Battle().PlayCamera(isLeft ? "HammerHitL" : "HammerHitR");
  PlaySfx(Battle().deadSFX, 0.2f);
  ShowDeathHitEffect();
  StartRoutine(Co_HammerHit(direction));
}

// It falls until the zone under the track kills it.
Routine Player::Co_HammerHit(int direction) {
  const double startTime = Time::Now();
  const Vec3 start = Position();
  while (_phase != DEAD) {
    const auto elapsed = static_cast<float>(Time::Now() - startTime);
    // The square root pushes hard at first: half of the 10 units within 0.075 s, all of them at
    // 0.3 s.
    const float push = _hammerPushDistance * std::sqrt(Clamp01(elapsed / _hammerPushEndTime));
    // The drop waits 0.1 s; at 0.6 s it has reached 20 * 0.5 * 0.5 = 5.
    const float fallTime = std::max(elapsed - _hammerFallStartTime, 0.0f);
    Owner().SetPosition({start.x + static_cast<float>(direction) * push,
                         start.y - _hammerFallSpeed * fallTime * fallTime, Position().z});
    co_await NextFrame();
  }
}

void Player::StartAxeAnim() {
  if (!animator) return;
  SwitchPhase(FALLING);
  // The hop is ordinary falling that begins with an upward speed, so it needs no routine.
  _ySpeed = AXE_HOP_SPEED;
  Battle().Hud().ShowTutoMoveUI();
  Battle().PlayCamera("Action_Axe");
  PlaySfx(Battle().sfx_skill);
  PlayAnimation("AxeThrow");
  Replay(_skillActivatedFX_AxeThrow);
}

bool Player::EnterAnotherDimension(bool isHardMode) {
  if (std::exchange(_isAnotherDimension, true)) return false;
  _dimensionPivotPosX = isHardMode ? WaveInfo::anotherDimensionPosX_Good : WaveInfo::anotherDimensionPosX;
  // Shifts x instead of setting it, so that the offset from the track's middle is kept.
  AddX(_dimensionPivotPosX);
  return true;
}

bool Player::OutAnotherDimension(float worldPosZ) {
  if (!std::exchange(_isAnotherDimension, false)) return false;
  // A move under way would pull it back to the depth that it had in the bonus world.
  if (curJumpCoroutine || dashCo) {
    ResetJump();
    // The move has been reset, so its phase must not stay behind.
    SwitchPhase(FALLING);
  }
  // With a pivot of 100, an x of 102 becomes 2, and the pivot is 0 again for the normal track.
  AddX(-std::exchange(_dimensionPivotPosX, 0));
  SetZ(worldPosZ);
  return true;
}

}  // namespace Quorbit
