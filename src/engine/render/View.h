#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

namespace Engine {

struct Sphere {
  Vec3 center{0};
  float radius = 0;

  /// A sphere that holds this one after `matrix`.
  Sphere Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = FORWARD;
};

/// The largest factor by which `matrix` stretches one of the axes.
float LargestScale(const Mat4& matrix);

/// How a camera projects.
struct Lens {
  float fieldOfView = 60;      ///< From the bottom of the picture to its top.
  float orthographicSize = 0;  ///< Half the height of the picture, in units; 0 for perspective.
  float nearClip = 0.3f, farClip = 400;
};

/// What one picture is taken from, and what is in it.
struct View {
  View(Vec3 position, Quat rotation, const Lens& lens, Vec2 size, LayerMask layers = LayerMask::All());

  /// Whether any of the sphere may be in the picture.
  bool Sees(const Sphere& sphere) const;
  /// How many pixels high one unit is at `point`.
  float PixelsPerUnit(Vec3 point) const;
  /// `pixel` is counted from the bottom left.
  Ray RayThrough(Vec2 pixel) const;

  Vec3 position, right, up, forward;
  Lens lens;
  Vec2 size;  ///< In pixels.
  LayerMask layers;
  Mat4 worldToClip;
  float reach;  ///< Nothing is seen from further away: the far clip, or where the fog closes.

 private:
  float HalfHeightAt(float depth) const;

  std::array<Vec4, 5> _planes;
};

}  // namespace Engine
