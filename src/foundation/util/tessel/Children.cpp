/*
 * Looks up and removes the children of a scene object. The 1Depth functions stay with direct
 * children, while the others search the tree below. Returned pointers are borrowed, as the tree
 * keeps ownership.
 */
#include "foundation/util/tessel/Children.h"

using namespace Engine;

namespace Quorbit::tesselExtension {

void DeleteChildren(Object& self) {
  for (const auto& child : self.Children()) child->Destroy();
}

// Works from a copied list, because destroying at once alters the child list being walked.
void DestroyChildren1Depth(Object& self) { Object::DestroyNow(GetChildren1Depth(self)); }

std::vector<Object*> GetChildren1Depth(const Object& self) {
  std::vector<Object*> children;
  for (const auto& child : self.Children()) children.push_back(child.get());
  return children;
}

Object* GetChild1Depth(const Object& self, std::string_view name) {
  const auto child = std::ranges::find(self.Children(), name, &Object::Name);
  return child == self.Children().end() ? nullptr : child->get();
}

Object* GetChild(const Object& self, std::string_view name) {
  Object* found = nullptr;
  // The walk goes on after a match, so the `!found` test is what keeps the first one.
  self.ForEachInTree([&](Object& object) {
    if (!found && object.Name() == name) found = &object;
  });
  return found;
}

Object* FindDeepChild(const Object& aParent, std::string_view aName) {
  if (Object* found = aParent.FindChild(aName)) return found;
  for (const auto& child : aParent.Children()) {
    if (Object* found = FindDeepChild(*child, aName)) return found;
  }
  return nullptr;
}

}  // namespace Quorbit::tesselExtension
