/*
 * Searches object trees by name and sets layers and canvas groups for whole subtrees. The public
 * searches hand over to recursive helpers, which visit a node before its children and the children
 * in order. The start object takes part too, so it can be its own result.
 */
#include "foundation/util/Hierarchy.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "foundation/util/ObjectUtil.h"
#include "foundation/util/Texts.h"

using namespace Engine;

namespace Korvel::Util {
inline namespace ExtensionMethod {
namespace {

// Stops at the first exact match and looks at inactive objects as well.
Object* ShearchChildWith(Object& node, std::string_view name) {
  if (node.Name() == name) return &node;
  for (const auto& child : node.Children()) {
    if (Object* found = ShearchChildWith(*child, name)) return found;
  }
  return nullptr;
}

void ShearchChildNamesWith(const Object& node, std::string_view name, bool isActiveOnly,
                           std::vector<std::string>& names) {
  // Returning here skips the whole subtree: an active child below an inactive node is not found.
  // The start object is tested too.
  if (isActiveOnly && !node.IsActiveSelf()) return;
  // The text may stand anywhere in the name, unlike the exact match of the other searches.
  if (node.Name().find(name) != std::string::npos) {
    std::string rest = ReplaceAll(node.Name(), name, "");
    // Names that come out the same are listed once, in the order found.
    if (std::ranges::count(names, rest) == 0) names.push_back(std::move(rest));
  }
  for (const auto& child : node.Children()) ShearchChildNamesWith(*child, name, isActiveOnly, names);
}

void ShearchChildsWithName(Object& node, std::string_view name, bool isActiveOnly, std::vector<Object*>& found) {
  if (isActiveOnly && !node.IsActiveSelf()) return;
  if (node.Name() == name) found.push_back(&node);
  for (const auto& child : node.Children()) ShearchChildsWithName(*child, name, isActiveOnly, found);
}

void Set(CanvasGroup& group, float alpha, bool blocksPointer, bool interactable) {
  group.alpha = alpha;
  group.blocksPointer = blocksPointer;
  group.interactable = interactable;
}

}  // namespace

Object* GetChildWith(Object& gobj, std::string_view name) { return ShearchChildWith(gobj, name); }

std::vector<std::string> GetChildNames(const Object& gobj, std::string_view name, bool isActiveOnly) {
  std::vector<std::string> names;
  ShearchChildNamesWith(gobj, name, isActiveOnly, names);
  return names;
}

std::vector<Object*> GetChildsWithName(Object& gobj, std::string_view name, bool isActiveOnly) {
  std::vector<Object*> found;
  ShearchChildsWithName(gobj, name, isActiveOnly, found);
  return found;
}

void SetLayerWithChildren(Object* object, Layer layer) {
  if (!object) return Log::Error("[SetLayerWithChildren] This object is null !");
  ObjectUtil::ChangeLayerWithAllChilds(object, layer);
}

void SetLayerWithChildren(const Component* component, Layer layer) {
  // A null component is passed on as a null object, so the other overload logs the error for both.
  SetLayerWithChildren(component ? &component->Owner() : nullptr, layer);
}

void Show(CanvasGroup& cg, bool blocksRaycasts, bool interactable) { Set(cg, 1, blocksRaycasts, interactable); }
// Only the alpha is fixed here. A hidden group still blocks the pointer if the caller asks for it.
void Hide(CanvasGroup& cg, bool blocksRaycasts, bool interactable) { Set(cg, 0, blocksRaycasts, interactable); }

}  // namespace ExtensionMethod
}  // namespace Korvel::Util
