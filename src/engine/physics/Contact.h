#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Two colliders that touch, as one of the two sides is told of it. Keep a `Ref` to what is needed after the callback.
struct Contact {
  Collider& own;
  Collider& other;

  /// The object that carries the other collider.
  Object& OtherObject() const { return other.Owner(); }
  bool IsTrigger() const { return own.IsTrigger() || other.IsTrigger(); }
};

}  // namespace Engine
