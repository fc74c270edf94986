#pragma once

#include "engine/scene/Object.h"

namespace Korvel::Util::ComponentExtensions {

/// An object, given as itself or as one of its components; or none.
struct Start {
  Start(std::nullptr_t) {}
  Start(const Engine::Object* start) : object(start) {}
  Start(const Engine::Component* start) : object(start ? &start->Owner() : nullptr) {}
  template <class T>
  Start(const Engine::Ref<T>& start) : Start(start.Get()) {}

  const Engine::Object* object = nullptr;
};

/// Follows an exact path of child names.
inline Engine::Object* GetChildWith(Start start, std::string_view path) {
  return start.object ? start.object->FindChild(path) : nullptr;
}
inline Engine::Object* FindGameObject(Start start, std::string_view path) { return GetChildWith(start, path); }
template <class T>
T* FindComponent(Start start, std::string_view path) {
  const Engine::Object* child = GetChildWith(start, path);
  return child ? child->Get<T>() : nullptr;
}

/// The first descendant of that name, depth first, active or not.
Engine::Object* FindRecursive(const Engine::Object* trans, std::string_view name);

/// The turn about the vertical axis that faces the target: 0 along +z, 90 along +x.
float LookAngle_OnlyYAxis(const Engine::Object& tf, Engine::Vec3 lookTarget);
float LookAngle_OnlyYAxis(const Engine::Object& tf, const Engine::Object& lookTarget);
/// Replaces any tilt or roll.
void LookAt_OnlyYAxis(Engine::Object& tf, const auto& lookTarget) {
  tf.SetRotation(Engine::Euler(0, LookAngle_OnlyYAxis(tf, lookTarget), 0));
}

}  // namespace Korvel::Util::ComponentExtensions
