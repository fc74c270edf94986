#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

namespace Engine {
class Collider;
}

namespace Quorbit {

/// Moves the character's box over the track by casts alone: sideways up to walls, and down onto steps and slopes.
/// Nothing stops it going forward. A position is the middle of the box's bottom.
class PlayerMovement {
 public:
  struct DistanceInfo {
    bool isHit = false;
    float distance = 0;  // Negative for a surface behind the start, within the offset.
    const Engine::Collider* hit = nullptr;
  };
  struct Result {
    Engine::Vec3 position;
    bool isGrounded = false;
    bool isWallCollided = false;
  };

  /// How far the box may rise, and sink, for each unit forward and stay on the ground.
  PlayerMovement(float upwardSlope, float downwardSlope);

  Result MoveOnGround(Engine::Vec3 start, Engine::Vec3 target, Engine::Vec3 playerSize) const;
  Result MoveInAir(Engine::Vec3 start, Engine::Vec3 target, Engine::Vec3 playerSize) const;
  /// Whether the feet have sunk into something: a surface from `checkDistance` up to a step above them.
  bool CheckGrounded(Engine::Vec3 start, Engine::Vec3 playerSize, float checkDistance) const;
  /// Where the pusher volumes that the box overlaps put it; none when there is none.
  std::optional<Engine::Vec3> CheckPushed(Engine::Vec3 start, Engine::Vec3 playerSize) const;
  /// How far the box can go before it meets ground, cast from `startOffset` further back.
  DistanceInfo GetEmptyDistance(Engine::Vec3 center, Engine::Vec3 direction, float distance, Engine::Vec3 playerSize,
                                float startOffset) const;

 private:
  static constexpr float _stairSize = 1;
  static constexpr float _castEndOffset = 0.05f;

  DistanceInfo SlideSideways(Engine::Vec3& position, float targetX, Engine::Vec3 playerSize) const;

  float _upwardSlope;
  float _downwardSlope;
  Engine::LayerMask _groundMask = Engine::LayerMask::Named("Ground");
  Engine::LayerMask _pusherMask = Engine::LayerMask::Named("Pusher");
};

}  // namespace Quorbit
