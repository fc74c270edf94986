#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Mesh;

/// One shape of a model, in its own space.
struct Solid {
  enum class Kind { Sphere, Dome, Box, Capsule, Cylinder, Torus, Lathe, Extrude, Tube, Quad };

  /// Adds its triangles to `mesh` through `matrix`. The larger it ends up, the more there are, times `detail`.
  void Tessellate(const Mat4& matrix, float detail, Mesh& mesh) const;

  Kind kind = Kind::Sphere;
  Vec3 size{0};    ///< y is the height of a capsule or a cylinder, z the depth of an outline.
  Vec2 radius{0};  ///< At the two ends; of a torus, the ring's and the tube's.
  std::vector<Vec3> points;
  float round = 0;
  float arc = 360;
  int sides = 0;  ///< 0 leaves it to the detail.
  bool isSmooth = false;
  bool isFlat = false;
};

}  // namespace Engine
