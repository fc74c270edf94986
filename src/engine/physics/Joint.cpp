/*
 * Finds the body that a joint hangs on.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace Engine {

void Joint::Describe(Fields<Joint>& field) { ENGINE_FIELDS(field, connected, axis, swing, twist); }

Body* Joint::ConnectedBody() const {
  if (connected) return connected;
  // Starts above the owner, so the joint's own body is never the answer.
  return Owner().Parent() ? Owner().Parent()->GetInParents<Body>() : nullptr;
}

}  // namespace Engine
