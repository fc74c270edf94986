#pragma once

#include "engine/resources/Resources.h"
#include "foundation/util/PrefabLoader.h"

/// Copies templates into the scene at a fixed placement, logging what is missing instead of failing.
namespace Korvel::Util::ObjectUtil {

/// Where a copy stands under its parent: `{}`, `position`, `{position, scale}` or `{position, scale, rotation}`.
struct Placement : Engine::Pose {
  Placement(Engine::Vec3 position = Engine::Vec3(0), Engine::Vec3 scale = Engine::Vec3(1),
            Engine::Quat rotation = Engine::NO_ROTATION)
      : Pose{position, rotation, scale} {}
};

Engine::Object* Instantiate(const Engine::Object* prefab, Engine::Object* parent, const Placement& placement = {});

namespace Detail {
void ReportMissing(const Engine::Object* copy, const std::type_info& component);
}

/// The `T` of the copy. A copy without one stays in the scene.
template <class T>
T* Instantiate(const Engine::Object* prefab, Engine::Object* parent, const Placement& placement = {}) {
  Engine::Object* copy = Instantiate(prefab, parent, placement);
  T* component = copy ? copy->Get<T>() : nullptr;
  if (!component) Detail::ReportMissing(copy, typeid(T));
  return component;
}
template <std::derived_from<Engine::Component> T>
T* Instantiate(const T* prefab, Engine::Object* parent, const Placement& placement = {}) {
  return Instantiate<T>(prefab ? &prefab->Owner() : nullptr, parent, placement);
}
template <std::derived_from<Engine::Component> T>
T* Instantiate(const Engine::Ref<T>& prefab, Engine::Object* parent, const Placement& placement = {}) {
  return Instantiate<T>(prefab.Get(), parent, placement);
}

/// Null, without a word, when there is no template at `path`.
template <class T>
T* LoadAndInstantiate(std::string_view path, Engine::Object* parent, const Placement& placement = {}) {
  const Engine::Object* prefab = Engine::Resources::Template(path);
  return prefab ? Instantiate<T>(prefab, parent, placement) : nullptr;
}
/// By its number among the `PrefabLoader`'s object templates.
template <class T>
T* LoadAndInstantiate(int id, Engine::Object* parent, const Placement& placement = {}) {
  const Engine::Object* prefab = PrefabLoader::Instance().GetPrefab<Engine::Object>(id);
  return prefab ? Instantiate<T>(prefab, parent, placement) : nullptr;
}

/// Destroys the component's object at the end of the frame, if there is one.
void SafeDestroy(const Engine::Component* t);
void ChangeLayerWithAllChilds(Engine::Object* go, Engine::Layer layer);

}  // namespace Korvel::Util::ObjectUtil
