/*
 * Turns a collider's fields and its object's transform into a world shape, and enters the collider
 * in the `Space` while it is enabled. Changed fields mark its proxy there as stale.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Fields.h"
#include "engine/physics/Space.h"
#include "engine/scene/Object.h"

namespace Engine {

void Collider::Describe(Fields<Collider>& field) { ENGINE_FIELDS(field, trigger, center); }

// The subclass supplies the scaled size about the origin; place and turn are added here.
Shape Collider::WorldShape() const {
  Shape shape = ScaledShape(Owner().Scale());
  shape.center = Owner().ToWorld(center);
  shape.rotation = Owner().Rotation();
  return shape;
}

void Collider::OnEnable() { Space::Add(*this); }
void Collider::OnDisable() { Space::Remove(*this); }

void Collider::OnFieldChanged() {
  // A disabled collider has no proxy to mark.
  if (Proxy* proxy = Space::Find(*this)) proxy->isStale = true;
}

void BoxCollider::Describe(Fields<BoxCollider>& field) {
  field.Base<Collider>();
  ENGINE_FIELDS(field, size);
}

// Mirrored scales count as positive: size 2 at scale -3 gives a half size of 3.
Shape BoxCollider::ScaledShape(Vec3 scale) const { return {.halfSize = glm::abs(size * scale) / 2.0f}; }

void SphereCollider::Describe(Fields<SphereCollider>& field) {
  field.Base<Collider>();
  ENGINE_FIELDS(field, radius);
}

Shape SphereCollider::ScaledShape(Vec3 scale) const {
  // A sphere stays round, so the largest scale decides: radius 0.5 at (1, 2, -3) gives 1.5.
  const Vec3 radii = glm::abs(scale * radius);
  return {.radius = std::max({radii.x, radii.y, radii.z})};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& field) {
  field.Base<Collider>();
  ENGINE_FIELDS(field, radius, height, axis);
}

Shape CapsuleCollider::ScaledShape(Vec3 scale) const {
  // The remainder keeps the index in 0..2 whatever number the field holds.
  const unsigned along = static_cast<unsigned>(axis) % 3;
  const Vec3 radii = glm::abs(scale * radius);
  Shape shape{.radius = std::max(radii[(along + 1) % 3], radii[(along + 2) % 3])};
  // Half the straight part, without the caps: height 2 and radius 0.5 leave 0.5. A capsule no
  // taller than its width becomes a sphere.
  shape.halfSize[along] = std::max(0.0f, std::abs(height * scale[along]) / 2 - shape.radius);
  return shape;
}

}  // namespace Engine
