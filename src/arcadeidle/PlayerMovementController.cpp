/*
 * Each physics step turns the last joystick input that was stored into a velocity over the ground,
 * or zeroes the body's motion while movement is not available.
 */
#include "arcadeidle/PlayerMovementController.h"

#include "engine/physics/Body.h"
#include "engine/scene/Object.h"

using namespace Engine;

namespace Quorbit::ArcadeIdle {
namespace {

constexpr float WALK_SPEED = 14;

}  // namespace

void PlayerMovementController::OnFirstFrame() { rb = Owner().Get<Body>(); }

void PlayerMovementController::OnPhysicsStep() {
  if (!rb) return;
  // This repeats in every step rather than once, so a push from another body cannot carry the
  // character off while it has to stand still.
  if (!_isReadyToMove) return StopPlayer();
  MovePlayer();
  RotatePlayer();
}

void PlayerMovementController::MovePlayer() { rb->SetVelocity(Heading() * WALK_SPEED); }

void PlayerMovementController::RotatePlayer() {
  if (_inputValues.x != 0 && _inputValues.y != 0) rb->MoveRotation(LookRotation(Heading()));
}

void PlayerMovementController::StopPlayer() {
  rb->SetVelocity(Vec3(0));
  rb->SetAngularVelocity(Vec3(0));
}

}  // namespace Quorbit::ArcadeIdle
