/*
 * Holds a rigid body's settings and velocities. Changes of velocity, pushes and explosions
 * included, pass through the two setters, which ignore them on a kinematic body. `Simulation` is
 * told to refresh when the body is switched on or off or its kinematic state is set.
 */
#include "engine/physics/Body.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/Space.h"

namespace Engine {

// Order and repeats do not matter: `zx` sets x and z. `none` holds none of the three letters, so
// it needs no case of its own below.
void Axes::Read(const Node& node) {
  const std::string& letters = node.Text();
  if (letters != "none" && letters.find_first_not_of("xyz") != std::string::npos) {
    node.Fail(fmt::format("'{}' is neither 'none' nor some of 'xyz'", letters));
  }
  const auto has = [&letters](char letter) { return letters.find(letter) != std::string::npos; };
  *this = {has('x'), has('y'), has('z')};
}

Node Axes::Write() const {
  return *this == None() ? "none" : fmt::format("{}{}{}", x ? "x" : "", y ? "y" : "", z ? "z" : "");
}

void Body::Describe(Fields<Body>& field) {
  ENGINE_FIELDS(field, kinematic, gravity, interpolate, mass, damping, angularDamping, friction, bounce, freezePosition,
                freezeRotation);
}

void Body::SetKinematic(bool isKinematic) {
  kinematic = isKinematic;
  // Cleared directly, as the setters refuse changes from here on.
  if (kinematic) _velocity = _angularVelocity = Vec3(0);
  Simulation::Refresh(*this);
}

void Body::SetFrozen(Axes position, Axes rotation) {
  freezePosition = position;
  freezeRotation = rotation;
}

void Body::SetVelocity(Vec3 velocity) {
  if (!kinematic) _velocity = velocity;
}

void Body::SetAngularVelocity(Vec3 angularVelocity) {
  if (!kinematic) _angularVelocity = angularVelocity;
}

void Body::AddExplosionForce(float force, Vec3 origin, float radius) {
  const auto* collider = Owner().GetInChildren<Collider>();
  const Shape shape = collider ? collider->WorldShape() : Shape{.center = Owner().Position()};
  const Vec3 struck = shape.ClosestPoint(origin);
  // Full force at the origin, none at the radius: a force of 100 with radius 4, striking 1 away,
  // leaves 75.
  const float strength = force * InverseLerp(radius, 0, glm::distance(origin, struck));
  // Force times step is an impulse, and dividing by the mass makes it a change of velocity,
  // applied at once.
  const Vec3 change = Normalized(shape.center - origin) * (strength * Time::DEFAULT_PHYSICS_STEP / mass);
  AddVelocity(change);

  // Struck off centre it tumbles, about as a ball of its size would.
  const Vec3 extent = shape.halfSize + shape.radius;
  // A shape without extent would divide by zero.
  if (const float size = glm::dot(extent, extent); size > 0) {
    AddAngularVelocity(glm::cross(struck - shape.center, change) / size);
  }
}

void Body::MoveRotation(Quat rotation) { Owner().SetRotation(rotation); }

void Body::OnCreate() {
  // Colliders already in the space look up their body again, and are not simply given this one,
  // since a body nearer to them may own them.
  Space::ForEachWithin(Owner(), [](Proxy& proxy) {
    proxy.body = proxy.object->GetInParents<Body>();
    proxy.isStale = true;
  });
}

void Body::OnEnable() { Simulation::Refresh(*this); }
void Body::OnDisable() { Simulation::Refresh(*this); }

// The mass is a divisor in the pushes above. Written this way, the test also refuses NaN.
std::string Body::Check() const { return mass > 0 ? "" : "a body's mass must be above 0"; }

}  // namespace Engine
