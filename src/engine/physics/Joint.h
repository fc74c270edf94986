#pragma once

#include "engine/physics/Body.h"

namespace Engine {

/// A ball joint of a ragdoll: it ties its object's body, at the object's origin, to another body while both are
/// dynamic. The limits count from the pose in which the two came loose.
class Joint final : public Component {
 public:
  static void Describe(Fields<Joint>& field);

  /// The one that `connected` names, or else the nearest body above.
  Body* ConnectedBody() const;

 private:
  friend class SimulatedBody;

  Ref<Body> connected;
  Vec3 axis = UP;    // Local; along the bone.
  float swing = 45;  // Degrees to any side of the axis.
  float twist = 20;  // Degrees either way about it.
};

}  // namespace Engine
