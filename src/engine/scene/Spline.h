#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A smooth line through `points`, which are local to its object, measured along its length.
class Spline final : public Component {
 public:
  static void Describe(Fields<Spline>& field);

  /// In world units; the object's scale must be uniform.
  float Length() const;
  /// The world point at a fraction (clamped) of the length.
  Vec3 PointAt(float fraction) const;
  Vec3 LocalPointAt(float fraction) const;

  std::string Check() const override;

 private:
  struct Sample {
    Vec3 point;
    float distance;
  };
  const std::vector<Sample>& Samples() const;

  std::vector<Vec3> points;
  mutable std::vector<Sample> _samples;
};

}  // namespace Engine
