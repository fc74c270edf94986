#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {

/// A box in the world, grown all round by `radius`. A sphere is a grown point and a capsule a grown upright line.
struct Shape {
  Vec3 center{0};
  Quat rotation = NO_ROTATION;
  Vec3 halfSize{0};
  float radius = 0;

  /// Half the size of the smallest unrotated box around it.
  Vec3 Reach() const;
  /// The point itself when it lies inside.
  Vec3 ClosestPoint(Vec3 point) const;
};

/// The stretch of a straight move during which two shapes meet, in fractions of the move.
struct Passage {
  float enter = 0;  // Below 0 when they meet from the outset.
  float exit = 1;   // Above 1 when they still meet at the end.
  Vec3 normal{0};   // Of the surface that was entered.
};

/// Moves `mover` by `move` past `obstacle`. They meet while less than `gap` apart; a negative gap is a depth.
std::optional<Passage> Sweep(const Shape& mover, Vec3 move, const Shape& obstacle, float gap);

/// Shapes that sink no deeper than this into each other only lie flush, whatever rounding made of their places.
inline constexpr float FLUSH_DEPTH = 0.001f;

}  // namespace Engine
