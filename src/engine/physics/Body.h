#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class SimulatedBody;

/// A choice among the three world axes. In content: letters, such as `xz`, or `none`.
struct Axes {
  bool x = false, y = false, z = false;

  static constexpr Axes All() { return {true, true, true}; }
  static constexpr Axes None() { return {}; }

  bool operator==(const Axes&) const = default;
  void Read(const Node& node);
  Node Write() const;
};

/// Makes one rigid thing of the colliders on and below its object, down to the next body.
///
/// A kinematic body goes where its transform is put and ignores every push. A dynamic one is moved by the simulation;
/// moving its transform shifts it by as much.
class Body final : public Component {
 public:
  static void Describe(Fields<Body>& field);

  bool IsKinematic() const { return kinematic; }
  /// Turning kinematic stops it.
  void SetKinematic(bool isKinematic);
  bool HasGravity() const { return gravity; }
  void SetGravity(bool hasGravity) { gravity = hasGravity; }
  float Mass() const { return mass; }
  /// The axes along which, and about which, the simulation leaves it alone.
  void SetFrozen(Axes position, Axes rotation);

  Vec3 Velocity() const { return _velocity; }
  void SetVelocity(Vec3 velocity);
  /// In radians a second.
  Vec3 AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(Vec3 angularVelocity);

  void AddImpulse(Vec3 impulse) { AddVelocity(impulse / mass); }
  /// Whatever its mass.
  void AddVelocity(Vec3 change) { SetVelocity(_velocity + change); }
  void AddAngularVelocity(Vec3 change) { SetAngularVelocity(_angularVelocity + change); }
  /// Pushes it away from `origin` for the length of one normal step, with a force that fades to nothing at `radius`.
  void AddExplosionForce(float force, Vec3 origin, float radius);
  /// Turns it to a world rotation at once.
  void MoveRotation(Quat rotation);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFieldChanged() override { SetKinematic(kinematic); }
  std::string Check() const override;

 private:
  friend class Simulation;
  friend class SimulatedBody;

  bool kinematic = false;
  bool gravity = true;
  bool interpolate = true;  // Between steps it is shown on its way, up to one step late.
  float mass = 1;
  float damping = 0;  // The share of its speed that it loses in a second, 0..1.
  float angularDamping = 0.05f;
  float friction = 0.6f;
  float bounce = 0;
  Axes freezePosition;
  Axes freezeRotation;

  Vec3 _velocity{0};
  Vec3 _angularVelocity{0};
  SimulatedBody* _simulated = nullptr;  // While it is live and dynamic.
};

}  // namespace Engine
