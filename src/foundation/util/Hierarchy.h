#pragma once

#include "engine/scene/Object.h"

namespace Engine {
class CanvasGroup;
}

/// Searches and changes that take in an object and everything below it, parents before their children.
namespace Korvel::Util {
inline namespace ExtensionMethod {

/// The first of that name, active or not.
Engine::Object* GetChildWith(Engine::Object& gobj, std::string_view name);
/// What is left of each name that contains `name` once that is taken out, without repeats.
std::vector<std::string> GetChildNames(const Engine::Object& gobj, std::string_view name, bool isActiveOnly);
std::vector<Engine::Object*> GetChildsWithName(Engine::Object& gobj, std::string_view name, bool isActiveOnly);

void SetLayerWithChildren(Engine::Object* object, Engine::Layer layer);
void SetLayerWithChildren(const Engine::Component* component, Engine::Layer layer);
void SetLayerWithChildren(const auto& target, std::string_view layerName) {
  SetLayerWithChildren(target, Engine::Layer::Named(layerName));
}
/// The layer's number wraps at 32.
constexpr bool HasLayer(Engine::LayerMask mask, int layer) { return mask.Has({layer & (Engine::Layer::COUNT - 1)}); }

void Show(Engine::CanvasGroup& cg, bool blocksRaycasts = true, bool interactable = true);
void Hide(Engine::CanvasGroup& cg, bool blocksRaycasts = false, bool interactable = false);

}  // namespace ExtensionMethod
}  // namespace Korvel::Util
