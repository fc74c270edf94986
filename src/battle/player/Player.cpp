/*
 * Moves the character along the track from its running speed, a finger's drag and a gravity of its
 * own. The steps of a frame build on each other: PhaseUpdate carries _targetPosition forward,
 * UpdateDragMove sets its x from the finger, and ApplyMovement gives it to the PlayerMovement
 * solver and writes the result to both the object and the target. In phases that cannot be steered
 * the solver is bypassed and Advance moves the object itself. Code that puts the character
 * elsewhere in a steered phase must move _targetPosition too, or the next solver step pulls it
 * back.
 */
#include "battle/player/Player.h"

#include "arcadeidle/StackPlace.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/TimeManager.h"
#include "battle/player/CharacterLooks.h"
#include "battle/stage/StageConfig.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/ui/UI_PlayerAddLevelText.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/Lines.h"
#include "engine/ui/Text.h"
#include "foundation/util/tessel/Transforms.h"

using namespace Engine;

namespace Quorbit {
namespace {

using enum E_PlayerPhase;

constexpr Vec3 FACING_THE_LOBBY{0, 162, 0};
constexpr float ACCELERATION = 1.5f;  // Run speeds a second.
constexpr float WALL_RIDE_PACE = 1.3f;
constexpr float TOWN_ENTRY_PACE = 10;
constexpr float WALL_EXIT_DRIFT = 7;

/// How many times its speed the frame's update carries it forward; 0 where a routine does that.
float PaceIn(E_PlayerPhase phase) {
  switch (phase) {
    case READY_TO_RUN:
    case RUNNING:
    case FALLING:
    case WALL_RIDING_R_ENTER:
    case WALL_RIDING_L_ENTER:
    case VICTORY:
    case HAMMER_HIT_L:
    case HAMMER_HIT_R: return 1;
    case WALL_RIDING_R_ING:
    case WALL_RIDING_L_ING: return WALL_RIDE_PACE;
    case IDLE_ENTER: return TOWN_ENTRY_PACE;
    default: return 0;
  }
}

bool IsHitStopped() { return TimeManager::Shared()->stopMotionTimer.IsRunning(); }

}  // namespace

void Player::Describe(Fields<Player>& field) {
  field.Base<Unit>();
  ENGINE_FIELDS(field, playerCanvas, levelText, lvupTextBoingAnim, deadLevelIcon, _GetBossTicketTextUI,
                _GetGoldenKeyTextUI, addLevelText, minusLevelText);
  ENGINE_FIELDS(field, FX_Anchor, jumpFX, dashFX, waterDashFX, skillActivatedFX, _skillActivatedFX_AxeThrow, _grindFX,
                _yellowTrail, _shadow, _startBoostTrail, _rope, _stackPlace);
  ENGINE_FIELDS(field, basicSlashFxs, basicHitFxs, finalMovementFXs, _swingCurve);
}

ArcadeIdle::StackPlace* Player::StackPlace() const { return _stackPlace; }

void Player::OnFirstFrame() {
  // Without a skin the rest is skipped, including the base class's first frame and the drag
  // callbacks.
  if (!TryCreateSkin(false)) return;
  Unit::OnFirstFrame();
  objectType = BattleObjectType::PLAYER;
  playerDragMoveManager.Init([this](Vec3 pointer) { onMouseDown_DragPlayer(pointer); },
                             [this](Vec3 pointer) { onMouseMove_DragPlayer(pointer); },
                             [this](Vec3 pointer) { onMouseUp_DragPlayer(pointer); });
  isNotDie = true;

  for (Object* part : {jumpFX, deadLevelIcon, skillActivatedFX, _skillActivatedFX_AxeThrow, _GetBossTicketTextUI,
                       _grindFX, _yellowTrail}) {
    Show(part, false);
  }
  ShowLevelUI();
  if (auto* floating = playerCanvas->Get<Animator>()) floating->SetEnabled(false);
  TurnSkin(FACING_THE_LOBBY);
  // ApplyMovement makes the fall from _ySpeed; the engine's gravity would pull the body a second
  // time.
  if (rigid) rigid->SetGravity(false);
  UpdateLevelUI();
  _targetPosition = Position();
}

bool Player::IsDraggablePhase() const {
  switch (_phase) {
    case RUNNING:
    case FALLING:
    case DASHING:
    case JUMPPING:
    case JUMPPING_ILSUM:
    case WALL_RIDING_R_EXIT:
    case WALL_RIDING_L_EXIT:
    case GRINDRAIL_EXIT:
    case ROPESWING: return true;
    default: return false;
  }
}

bool Player::IsOffTheTrack() const {
  // The flag is tested beside the phase because it can outlast JUMPPING: a jump that goes over
  // into FALLING keeps it until ApplyMovement finds ground.
  return isJumping || _phase == JUMPPING || _phase == WALL_RIDING_R_ING || _phase == WALL_RIDING_L_ING ||
         _phase == GRINDRAIL || _phase == ROPESWING;
}

void Player::SwitchPhase(E_PlayerPhase phase) {
  if (_phase == DEAD) return;
  _phase = phase;
  // An unsteered phase moves the object but not the target, so a stale target would drag the
  // character back to where the last steered phase ended.
  if (IsDraggablePhase()) _targetPosition = Position();
}

void Player::StartRun() {
  // Set directly, because SwitchPhase refuses to leave DEAD.
  _phase = RUNNING;
  _targetPosition = Position();
  TurnSkin(Vec3(0));
  PlayAtSpeed("Run", 1);
  SetVisibleCanvas(true);
}

void Player::PhaseUpdate() {
  if (_phase == NONE) return;
  const float deltaTime = TimeManager::deltaTime();
  if (_phase == WALL_RIDING_R_EXIT || _phase == WALL_RIDING_L_EXIT) {
    const float drift = (_phase == WALL_RIDING_L_EXIT ? WALL_EXIT_DRIFT : -WALL_EXIT_DRIFT) * deltaTime;
    _targetPosition.x += drift;
    dragStartPosX_Player += drift;  // Or a finger that rests on the screen would hold it out over the edge.
  }
  if (isDead()) return;

  if (const BattleManager& battle = Battle(); battle.IsRunningPhase()) {
    Show(_shadow, std::abs(Position().y) < 0.01f);  // It hangs from the feet, so not in a jump or a fall.
    for (GameTimer* timer : {&invincibleTimer, &psvSkillTimer, &sfxRestTimer, &sfxRestTimer_Dia})
      timer->ElapsedTime(deltaTime);
    const float runSpeed =
        battle.playerSpeedOverride() != 0 ? battle.playerSpeedOverride() : battle.data_StageConfig->Player_RunSpeed;
    // From a standstill full speed takes 1 / 1.5, about 0.67 seconds: with a run speed of 12 and
    // frames of 0.1 s, 0 becomes 1.8, then 3.6. A lowered run speed applies at once, since the min
    // cuts moveSpeed down without braking.
    moveSpeed = std::min(runSpeed, moveSpeed + runSpeed * deltaTime * ACCELERATION);
    MoveZ(PaceIn(_phase));
  }
  UpdateLevelUI();
}

void Player::Advance(Vec3 step) {
  // A steered step only shifts the goal, which ApplyMovement still checks against walls and
  // ground. It keeps the z part only in RUNNING and FALLING.
  if (IsDraggablePhase()) {
    _targetPosition += step;
  } else {
    Owner().Translate(step);
  }
}

void Player::MoveX(float rate) { Advance(RIGHT * (TimeManager::deltaTime() * rate)); }
void Player::MoveZ(float rate) { Advance(FORWARD * (moveSpeed * TimeManager::deltaTime() * rate)); }

void Player::AddX(float amount) {
  Physics::Teleport(Owner(), Position() + RIGHT * amount);
  // Without this the next ApplyMovement would slide the character back by the whole shift.
  _targetPosition.x += amount;
  dragStartPosX_Player += amount;
  // The trails would otherwise draw a streak across the gap.
  for (auto* trail : Owner().GetAllInChildren<TrailRenderer>()) trail->Clear();
  ResetDragStartPos();
}

void Player::SetZ(float z) {
  Physics::Teleport(Owner(), {Position().x, Position().y, z});
  _targetPosition.z = z;
}

void Player::TeleportTo(Vec3 position) {
  Physics::Teleport(Owner(), position);
  _targetPosition = position;
  ResetDragStartPos();
}

void Player::UpdateDragMove() {
  if (BattleUIManager::Shared()->IsBonusWavePopupOn()) return playerDragMoveManager.ReleaseMouse();
  playerDragMoveManager.Update();
}

void Player::onMouseDown_DragPlayer(Vec3 pointer) {
  if (IsHitStopped()) return ResetDragStartPos();  // Else the finger's first move would count from the last press.
  RebaseDrag(pointer);
  isDragging = true;
}

void Player::onMouseMove_DragPlayer(Vec3 pointer) {
  if (!IsHitStopped()) DraggingPlayerProc(pointer);
}

void Player::onMouseUp_DragPlayer(Vec3 pointer) {
  if (IsHitStopped()) return;
  DraggingPlayerProc(pointer);
  isDragging = false;
}

void Player::RebaseDrag(Vec3 pointer) {
  dragStartPosX_Mouse = pointer.x;
  dragStartPosX_Player = Position().x;
}

void Player::DraggingPlayerProc(Vec3 pointer) {
  // Rebasing on each drag step of an unsteered phase keeps the origin under the finger, so
  // steering resumes without a leap.
  if (!IsDraggablePhase() || isDead()) return RebaseDrag(pointer);
  // The request is spent as it is read. This step then asks for the x the character already has,
  // and later ones count from there.
  if (std::exchange(isResettingDragStartPos, false)) RebaseDrag(pointer);
  const SO_StageConfigData& config = *Battle().data_StageConfig;
  // The floor of 1 keeps a screen of zero width from dividing by zero.
  const float screens = (pointer.x - dragStartPosX_Mouse) / std::max(Host::ScreenSize().x, 1.0f);
  // The goal is counted from the drag's origin, not added up step by step. With Player_MoveMaxX 3
  // and a multiplier of 1.5, a quarter of the screen gives 2 * 3 * 0.25 * 1.5 = 2.25 units. No
  // limit applies here; walls stop it in ApplyMovement.
  DragToXPosition(dragStartPosX_Player + 2 * config.Player_MoveMaxX * screens * config.Player_HoriMoveSpeedMultByDrag);
}

void Player::ApplyMovement() {
  if (!IsDraggablePhase()) return;
  const Vec3 start = Position();
  if (_phase == FALLING) {
    _targetPosition.y += _ySpeed * TimeManager::deltaTime();
  } else if (_phase != RUNNING) {
    _targetPosition = {_targetPosition.x, start.y, start.z};  // The move's routine owns y and z.
  }
  // In the special moves start and target share their z, so the ground solver has no slope to
  // search and keeps the height that the routine set, unless the box meets ground there.
  const auto moved = _phase == FALLING ? _movement.MoveInAir(start, _targetPosition, BOX)
                                       : _movement.MoveOnGround(start, _targetPosition, BOX);
  const auto pushed = _movement.CheckPushed(moved.position, BOX);
  // Otherwise a finger that went on past the wall would have to come all the way back before the
  // character left it.
  if (pushed || moved.isWallCollided) ResetDragStartPos();
  _targetPosition = pushed.value_or(moved.position);
  Owner().SetPosition(_targetPosition);

  _isGrounded = moved.isGrounded;
  if (_phase == RUNNING && !_isGrounded) {
    // Running off an edge starts the fall from rest. The target already equals the position, so
    // SwitchPhase has nothing to add.
    _phase = FALLING;
    _ySpeed = 0;
  } else if (_phase == FALLING && _isGrounded) {
    _phase = RUNNING;
    if (isJumping) ResetJump();
  }
}

// Half a second of falling from rest gives -56 * 0.5 = -28. Other phases hold the speed at 0, so
// nothing carries over into the next fall.
void Player::OnPhysicsStep() { _ySpeed = _phase == FALLING ? _ySpeed + _gravity * Time::PhysicsStep() : 0; }

void Player::ResumeFall(float ySpeed) {
  // The dead take this branch too: SwitchPhase does nothing for them, but ResetJump still stops
  // the routines and hides the effects.
  if (_phase == DEAD || _movement.CheckGrounded(Position(), BOX, 0.5f)) {
    SwitchPhase(RUNNING);
    return ResetJump();
  }
  SwitchPhase(FALLING);
  _ySpeed = ySpeed;
}

void Player::ResetJump() {
  curJumpCoroutine.Stop();
  dashCo.Stop();
  for (Object* effect : {jumpFX, dashFX, waterDashFX, _rope}) Show(effect, false);
  isJumping = false;
  jumpTimer = 0;
  SetLabelShift(0);
  if (isDead()) return;  // The ragdoll has the body.
  TurnSkin(Vec3(0));
  PlayAtSpeed("Run", 1);
}

void Player::PlayAtSpeed(std::string_view state, float speed) {
  if (!animator) return;
  animator->SetSpeed(speed);
  animator->Play(state);
}

void Player::TurnSkin(Vec3 degrees) {
  if (_skin) _skin->Owner().SetLocalEuler(degrees);
}

void Player::SetLabelShift(float x) { tesselExtension::SetLocalX(*playerCanvas, x); }

}  // namespace Quorbit
