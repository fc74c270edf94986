#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Node;

/// Distances inward from four sides. In content: one number, `[sides, ends]` or `[left, top, right, bottom]`.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Sum() const { return {left + right, top + bottom}; }

  void Read(const Node& node);
  Node Write() const;
};

/// A place in a box, from (0, 0) at the lower left to (1, 1). In content: `[x, y]`, `center`, `top`, `bottom`, `left`,
/// `right`, `topLeft`, `topRight`, `bottomLeft` or `bottomRight`.
struct Spot {
  Vec2 share{0.5f};

  void Read(const Node& node);
  Node Write() const;
};

/// The part of its parent that a rectangle holds on to. In content: a spot, `[left, bottom, right, top]`, `fill`, or
/// one that stretches one way: `fillX`, `fillTop`, `fillBottom`, `fillY`, `fillLeft`, `fillRight`.
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};

  void Read(const Node& node);
  Node Write() const;
};

/// An upright rectangle.
struct Area {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  Vec2 Center() const { return At(Vec2(0.5f)); }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Area Inset(Insets by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
  /// The upright bounds of what the matrix makes of it.
  Area Transformed(const Mat4& matrix) const;
};

}  // namespace Engine
