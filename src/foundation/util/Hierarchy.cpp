#include "foundation/util/Hierarchy.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "foundation/util/ObjectUtil.h"
#include "foundation/util/Texts.h"

using namespace Engine;

namespace Korvel::Util::inline ExtensionMethod {
namespace {

void Walk(const Object& root, bool isActiveOnly, auto&& visit) {
  if (isActiveOnly && !root.IsActiveSelf()) return;
  root.ForEachInTree(visit, isActiveOnly ? Object::Include::Active : Object::Include::Inactive);
}

void Set(CanvasGroup& group, float alpha, bool blocksPointer, bool interactable) {
  group.alpha = alpha;
  group.blocksPointer = blocksPointer;
  group.interactable = interactable;
}

}  // namespace

Object* GetChildWith(const Object& gobj, std::string_view name) {
  const std::vector<Object*> found = GetChildsWithName(gobj, name, false);
  return found.empty() ? nullptr : found.front();
}

std::vector<std::string> GetChildNames(const Object& gobj, std::string_view name, bool isActiveOnly) {
  std::vector<std::string> names;
  Walk(gobj, isActiveOnly, [&](const Object& object) {
    if (object.Name().find(name) == std::string::npos) return;
    std::string rest = ReplaceAll(object.Name(), name, "");
    if (std::ranges::count(names, rest) == 0) names.push_back(std::move(rest));
  });
  return names;
}

std::vector<Object*> GetChildsWithName(const Object& gobj, std::string_view name, bool isActiveOnly) {
  std::vector<Object*> found;
  Walk(gobj, isActiveOnly, [&](Object& object) {
    if (object.Name() == name) found.push_back(&object);
  });
  return found;
}

void SetLayerWithChildren(Object* object, Layer layer) {
  if (!object) return Log::Error("[SetLayerWithChildren] This object is null !");
  ObjectUtil::ChangeLayerWithAllChilds(object, layer);
}

void SetLayerWithChildren(const Component* component, Layer layer) {
  SetLayerWithChildren(component ? &component->Owner() : nullptr, layer);
}

void Show(CanvasGroup& cg, bool blocksRaycasts, bool interactable) { Set(cg, 1, blocksRaycasts, interactable); }
void Hide(CanvasGroup& cg, bool blocksRaycasts, bool interactable) { Set(cg, 0, blocksRaycasts, interactable); }

}  // namespace Korvel::Util::inline ExtensionMethod
