#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Sprites.h"

namespace Engine {

/// A band along points, turned to the camera. Its picture's left edge, and time 0 of its curves, are at the first
/// point.
class RibbonRenderer : public FlatRenderer {
 public:
  static void Describe(Fields<RibbonRenderer>& field);

  Sphere Bounds() const final;
  void Draw(DrawList& list) const final;

  float width = 0.2f;
  Curve widthAlong = Curve::Constant(1);
  Gradient colorAlong;

 protected:
  struct Knot {
    Vec3 position;
    float along;  ///< 0..1
  };

  virtual void CollectKnots(std::vector<Knot>& knots) const = 0;

 private:
  const std::vector<Knot>& Knots() const;
};

/// A ribbon through given points, such as a rope.
class LineRenderer final : public RibbonRenderer {
 public:
  static void Describe(Fields<LineRenderer>& field);

  std::vector<Vec3> points;
  bool isWorldSpace = false;

 private:
  void CollectKnots(std::vector<Knot>& knots) const override;
};

/// A ribbon from its object back along the way it came. It starts afresh when it is enabled.
class TrailRenderer final : public RibbonRenderer {
 public:
  static void Describe(Fields<TrailRenderer>& field);

  /// Forgets the way so far, as after a teleport.
  void Clear() { _marks.clear(); }

  void OnEnable() override;
  void OnAfterUpdate() override;

  float duration = 0.3f;  ///< Seconds until a point of the trail is gone.
  float spacing = 0.15f;  ///< The least distance between two points.
  bool isEmitting = true;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  void CollectKnots(std::vector<Knot>& knots) const override;

  std::vector<Mark> _marks;  // Oldest first.
};

}  // namespace Engine
