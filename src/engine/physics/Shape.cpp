/*
 * Works out when a moving shape meets another and when it leaves it, as fractions of the move.
 * Separating axes settle plain boxes, and also dismiss rounded shapes whose surrounding boxes
 * miss. The remaining rounded shapes advance by their free distance until they touch, once
 * forwards for the entry and once back from the end for the exit.
 */
#include "engine/physics/Shape.h"

#include <array>
#include <limits>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/Bullet.h"

namespace Engine {
namespace {

constexpr float NEVER = std::numeric_limits<float>::infinity();

using Basis = std::array<Vec3, 3>;

Basis BasisOf(Quat rotation) { return {rotation * RIGHT, rotation * UP, rotation * FORWARD}; }

// Half the length of the box's shadow on a unit axis: a half size of (1, 2, 3) gives 2 along the
// box's own up.
float ReachAlong(Vec3 axis, const Basis& basis, Vec3 halfSize) {
  return glm::dot(glm::abs(Vec3(glm::dot(axis, basis[0]), glm::dot(axis, basis[1]), glm::dot(axis, basis[2]))),
                  halfSize);
}

/// Sweeps the boxes around the shapes, by separating axes. Two boxes need no more, and this has no margins and no
/// iterations to blur where a long floor ends or what lies flush with it.
std::optional<Passage> SweepBoxes(const Shape& mover, Vec3 move, const Shape& obstacle, float gap) {
  const Basis moverBasis = BasisOf(mover.rotation);
  const Basis obstacleBasis = BasisOf(obstacle.rotation);
  Passage passage{-NEVER, NEVER};

  // Narrows the passage to the time in which the boxes also overlap on this axis, and is true once
  // nothing is left of it.
  const auto separates = [&](Vec3 axis) {
    const float reach = ReachAlong(axis, moverBasis, mover.halfSize + mover.radius) +
                        ReachAlong(axis, obstacleBasis, obstacle.halfSize + obstacle.radius) + gap;
    const float ahead = glm::dot(obstacle.center - mover.center, axis);
    const float speed = glm::dot(move, axis);
    // Without motion along the axis the gap never changes, so it decides for the whole move, and
    // nothing is divided by zero.
    if (speed == 0) return std::abs(ahead) >= reach;

    const float lead = std::copysign(reach, speed);
    // The axis entered last closes the final gap, so it gives the normal. With reach 1, ahead 5
    // and speed 10, entry is at 0.4 and exit at 0.6.
    if (const float enter = (ahead - lead) / speed; enter > passage.enter) {
      passage.enter = enter;
      passage.normal = speed > 0 ? -axis : axis;
    }
    passage.exit = std::min(passage.exit, (ahead + lead) / speed);
    return passage.enter >= std::min(passage.exit, 1.0f) || passage.exit <= 0;
  };

  if (std::ranges::any_of(obstacleBasis, separates) || std::ranges::any_of(moverBasis, separates)) return std::nullopt;
  for (const Vec3 moverEdge : moverBasis) {
    for (const Vec3 obstacleEdge : obstacleBasis) {
      constexpr float PARALLEL = 0.001f;
      const Vec3 across = glm::cross(moverEdge, obstacleEdge);
      const float length = glm::length(across);
      // Nearly parallel edges have a cross product too short to give a reliable direction.
      if (length > PARALLEL && separates(across / length)) return std::nullopt;
    }
  }
  return passage;
}

/// The shortest way from one shape's box to the other's, without their radii; zero when the boxes overlap.
Vec3 WayBetween(const Shape& from, const Shape& to) {
  btBoxShape fromBox(ToBullet(from.halfSize));
  btBoxShape toBox(ToBullet(to.halfSize));
  fromBox.setMargin(0);
  toBox.setMargin(0);
  // Measured from the first centre, so that places far from the world's origin cost no precision.
  const Vec3 offset = to.center - from.center;
  btGjkEpaSolver2::sResults nearest;
  const bool areApart = btGjkEpaSolver2::Distance(&fromBox, ToBullet(Vec3(0), from.rotation), &toBox,
                                                  ToBullet(offset, to.rotation), ToBullet(-offset), nearest);
  return areApart ? FromBullet(nearest.witnesses[1] - nearest.witnesses[0]) : Vec3(0);
}

/// Where rounded shapes first meet: it moves on by as much as is surely free, until nothing is.
std::optional<Passage> Approach(const Shape& mover, Vec3 move, const Shape& obstacle, float gap) {
  constexpr int MAX_ADVANCES = 32;
  constexpr float CLOSE_ENOUGH = 0.0002f;

  // About the mover's start, where floats are finest.
  Shape moved = mover;
  Shape target = obstacle;
  target.center -= mover.center;
  float fraction = 0;
  for (int advance = 0; advance < MAX_ADVANCES && fraction <= 1; ++advance) {
    moved.center = move * fraction;
    const Vec3 way = WayBetween(moved, target);
    // The radii come off here: boxes 3 apart with radii of 0.5 each and no gap leave 2 free. The
    // floor of 0 is for a negative gap deeper than the radii.
    const float free = glm::length(way) - std::max(0.0f, mover.radius + obstacle.radius + gap);
    // Touching before any advance counts as having met from the outset.
    if (free < CLOSE_ENOUGH) return Passage{advance == 0 ? -NEVER : fraction, NEVER, -Normalized(way)};

    const float closing = glm::dot(move, Normalized(way));
    // Along a straight move the distance between convex shapes cannot shrink again once it has
    // stopped shrinking.
    if (closing <= 0) break;
    // The closing speed can only fall, so this never overshoots: 2 free at a closing of 8 adds
    // 0.25.
    fraction += free / closing;
  }
  return std::nullopt;
}

}  // namespace

Vec3 Shape::Reach() const {
  const Basis basis = BasisOf(rotation);
  return glm::abs(basis[0]) * halfSize.x + glm::abs(basis[1]) * halfSize.y + glm::abs(basis[2]) * halfSize.z + radius;
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
  // Clamps in the box's own frame, which leaves a point inside the box as it is.
  const Vec3 onBox = center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -halfSize, halfSize);
  return MoveTowards(onBox, point, radius);
}

std::optional<Passage> Sweep(const Shape& mover, Vec3 move, const Shape& obstacle, float gap) {
  const std::optional<Passage> ofBoxes = SweepBoxes(mover, move, obstacle, gap);
  if (!ofBoxes || mover.radius + obstacle.radius == 0) return ofBoxes;

  std::optional<Passage> passage = Approach(mover, move, obstacle, gap);
  if (!passage) return std::nullopt;
  Shape arrived = mover;
  arrived.center += move;
  // The way back counts from the end: meeting at 0.3 there is an exit at 0.7. Shapes that still
  // meet at the end give an infinite exit.
  const std::optional<Passage> backwards = Approach(arrived, -move, obstacle, gap);
  passage->exit = backwards ? std::max(passage->enter, 1 - backwards->enter) : passage->enter;
  return passage;
}

}  // namespace Engine
