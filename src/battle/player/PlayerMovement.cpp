/*
 * Works out where an upright box ends up after one frame's move, using casts and overlap tests and
 * leaving it to the caller to apply the result. Positions are those of the feet. Moves on the
 * ground and in the air both take the target's z as given, slide sideways there until a wall, and
 * then look for a floor below. CheckPushed is a separate step with its own mask.
 */
#include "battle/player/PlayerMovement.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

using namespace Engine;

namespace Quorbit {
namespace {

constexpr float PUSH_STEP = 0.5f;
constexpr int MAX_PUSH_STEPS = 10;

Vec3 MiddleOf(Vec3 position, Vec3 size) { return position + UP * (size.y / 2); }

}  // namespace

PlayerMovement::PlayerMovement(float upwardSlope, float downwardSlope)
    : _upwardSlope(upwardSlope), _downwardSlope(downwardSlope) {}

PlayerMovement::DistanceInfo PlayerMovement::GetEmptyDistance(Vec3 center, Vec3 direction, float distance,
                                                              Vec3 playerSize, float startOffset) const {
  // Starting behind the box lets the cast find a surface that it already touches or has sunk into.
  const auto hit = Physics::CastBox(MiddleOf(center, playerSize) - direction * startOffset, playerSize / 2.0f,
                                    direction, distance + startOffset + _castEndOffset, _groundMask);
  if (!hit) return {false, distance};
  // A negative result moves the box back out: sunk 0.2 into a floor with an offset of 0.5, it hits
  // at 0.3 and gets -0.2. The min keeps a hit in the extra end length from lengthening the move.
  return {true, std::min(hit->distance - startOffset, distance), hit->collider};
}

PlayerMovement::DistanceInfo PlayerMovement::SlideSideways(Vec3& position, float targetX, Vec3 playerSize) const {
  const float dx = targetX - position.x;
  if (dx == 0) return {};
  const Vec3 direction = dx > 0 ? RIGHT : -RIGHT;
  const DistanceInfo free = GetEmptyDistance(position, direction, std::abs(dx), playerSize, playerSize.x);
  position += direction * free.distance;
  return free;
}

PlayerMovement::Result PlayerMovement::MoveOnGround(Vec3 start, Vec3 target, Vec3 playerSize) const {
  // Thrown backward the box must still look up and down, or it would lose level ground at a low frame rate.
  const float travel = std::abs(target.z - start.z);
  const float rise = travel * _upwardSlope, sink = travel * _downwardSlope;
  Vec3 position{start.x, start.y + rise, target.z};
  const DistanceInfo wall = SlideSideways(position, target.x, playerSize);
  // With slopes of 0.5 and a travel of 0.4 the box is lifted 0.2 and searches 0.4 down, so it
  // finds ground from 0.2 above its start to 0.2 below.
  const DistanceInfo ground = GetEmptyDistance(position, -UP, rise + sink, playerSize, _stairSize);
  position.y = ground.isHit ? position.y - ground.distance : start.y;
  return {position, ground.isHit, wall.isHit};
}

PlayerMovement::Result PlayerMovement::MoveInAir(Vec3 start, Vec3 target, Vec3 playerSize) const {
  Vec3 position{start.x, start.y, target.z};
  const DistanceInfo wall = SlideSideways(position, target.x, playerSize);
  if (wall.isHit) Log::Info("Collided {}", wall.hit->Owner().Name());

  const float drop = start.y - target.y;
  // A rising box skips the search, or it would land on the ground that it is just leaving.
  const DistanceInfo ground = drop < 0 ? DistanceInfo() : GetEmptyDistance(position, -UP, drop, playerSize, _stairSize);
  position.y = ground.isHit ? position.y - ground.distance : target.y;
  return {position, ground.isHit, wall.isHit};
}

bool PlayerMovement::CheckGrounded(Vec3 start, Vec3 playerSize, float checkDistance) const {
  return GetEmptyDistance(start, -UP, -checkDistance, playerSize, _stairSize).isHit;
}

std::optional<Vec3> PlayerMovement::CheckPushed(Vec3 start, Vec3 playerSize) const {
  const auto pusherAt = [&](Vec3 place) {
    return Physics::OverlapBox(MiddleOf(place, playerSize), playerSize / 2.0f, _pusherMask);
  };
  const Collider* first = pusherAt(start);
  if (!first) return std::nullopt;

  // The way out leads away from the middle of the first pusher found, and right when they are
  // level.
  const float step = start.x >= first->Owner().Position().x ? PUSH_STEP : -PUSH_STEP;
  Vec3 position = start + RIGHT * step;
  // At most ten steps in all, 5 units; the last place is returned even if a pusher still covers
  // it.
  for (int steps = 1; steps < MAX_PUSH_STEPS && pusherAt(position); ++steps) position.x += step;
  return position;
}

}  // namespace Quorbit
