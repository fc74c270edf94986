#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The room that an object takes up, on its object's layer and at its scale. It counts while it is live.
///
/// Two colliders report contacts when the resource "Engine" pairs their layers and at least one belongs to a `Body`.
class Collider : public Component {
 public:
  static void Describe(Fields<Collider>& field);

  /// A trigger is passed through; any other collider stops dynamic bodies.
  bool IsTrigger() const { return trigger; }
  void SetTrigger(bool isTrigger) { Edit(trigger, isTrigger); }
  Vec3 Center() const { return center; }
  void SetCenter(Vec3 localCenter) { Edit(center, localCenter); }

  Shape WorldShape() const;

  void OnEnable() final;
  void OnDisable() final;
  void OnFieldChanged() final;

 protected:
  template <class T>
  void Edit(T& member, T value) {
    member = value;
    OnFieldChanged();
  }

 private:
  friend class Space;

  /// About the origin, for an object of this scale.
  virtual Shape ScaledShape(Vec3 scale) const = 0;

  bool trigger = false;
  Vec3 center{0};
  int _slot = -1;  // Its place in the `Space`.
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Fields<BoxCollider>& field);

  Vec3 Size() const { return size; }
  void SetSize(Vec3 localSize) { Edit(size, localSize); }

 private:
  Shape ScaledShape(Vec3 scale) const override;

  Vec3 size{1};
};

class SphereCollider final : public Collider {
 public:
  static void Describe(Fields<SphereCollider>& field);

  float Radius() const { return radius; }
  void SetRadius(float localRadius) { Edit(radius, localRadius); }

 private:
  Shape ScaledShape(Vec3 scale) const override;

  float radius = 0.5f;
};

class CapsuleCollider final : public Collider {
 public:
  enum class Axis { X, Y, Z };

  static void Describe(Fields<CapsuleCollider>& field);

 private:
  Shape ScaledShape(Vec3 scale) const override;

  float radius = 0.5f;
  float height = 2;  // From tip to tip.
  Axis axis = Axis::Y;
};

}  // namespace Engine
