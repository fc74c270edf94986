#pragma once

#include "engine/scene/Object.h"

namespace Quorbit::tesselExtension {

/// At the end of the frame.
void DeleteChildren(Engine::Object& self);
/// At once.
void DestroyChildren1Depth(Engine::Object& self);

/// A list of the direct children that stays as it is while they are moved or destroyed.
std::vector<Engine::Object*> GetChildren1Depth(const Engine::Object& self);
inline Engine::Object* GetChild1Depth(const Engine::Object& self) { return self.Child(0); }
Engine::Object* GetChild1Depth(const Engine::Object& self, std::string_view name);

/// The first of that name among the object itself and its active descendants, depth first.
Engine::Object* GetChild(const Engine::Object& self, std::string_view name);
template <class T>
T* GetChildComponent(const Engine::Object& self, std::string_view name) {
  const Engine::Object* child = GetChild(self, name);
  return child ? child->Get<T>() : nullptr;
}

/// Tries all of an object's children, active or not, before it goes down into each in turn. `aName` may be a path.
Engine::Object* FindDeepChild(const Engine::Object& aParent, std::string_view aName);

}  // namespace Quorbit::tesselExtension
