/*
 * Keeps the lists behind the frame loop: components waiting for their first frame, the members of
 * each per-frame pass, and what is marked for destruction. A component that goes live waits among
 * the newcomers until `RunFirstFrames` enlists it; after that, going live again enlists it
 * directly. Destroyed entities move to the graveyard, where their memory lasts until
 * `RunDestruction` clears it.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Roster.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// One per-frame callback, and the live components that override it.
struct Pass {
  bool ComponentType::*isOverridden;
  void (Component::*callback)();
  Roster<Component> members = {};

  void Run() {
    members.ForEach([this](Component& component) { (component.*callback)(); });
  }
};

Pass physicsSteps{&ComponentType::hasPhysicsStep, &Component::OnPhysicsStep};
Pass updates{&ComponentType::hasUpdate, &Component::OnUpdate};
Pass afterUpdates{&ComponentType::hasAfterUpdate, &Component::OnAfterUpdate};
Pass* const PASSES[] = {&physicsSteps, &updates, &afterUpdates};

std::vector<std::pair<uint64_t, Ref<Component>>> newcomers;  // With their creation serials.
std::vector<Ref<Object>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;
std::vector<std::unique_ptr<Entity>> graveyard;

void ForEachLive(auto&& visit) {
  // The list is gathered first, so callbacks may change the scene; the check skips whatever an
  // earlier callback disabled.
  for (Component* component : FindAllActive<Component>()) {
    if (component->IsLive()) visit(*component);
  }
}

}  // namespace

void Lifecycle::Join(Component& component) {
  if (component._hadFirstFrame) return Enlist(component);
  // Disabling and enabling again before the first frame adds a second entry, which
  // `RunFirstFrames` skips by the first-frame flag.
  newcomers.emplace_back(component._serial, component);
}

void Lifecycle::Enlist(Component& component) {
  for (Pass* pass : PASSES) {
    if (component.Type().*pass->isOverridden) pass->members.Add(component);
  }
}

void Lifecycle::Leave(Component& component) {
  for (Pass* pass : PASSES) {
    // Before its first frame a component is in no pass, so there is nothing to remove.
    if (component._hadFirstFrame && component.Type().*pass->isOverridden) pass->members.Remove(component);
  }
}

void Lifecycle::RunFirstFrames() {
  static decltype(newcomers) batch;
  while (!newcomers.empty()) {
    // Callbacks add to the emptied list while this batch is walked. Serials 7 and 5 run as 5, 7;
    // an 8 created by 5 waits for the next round.
    batch.swap(newcomers);
    std::ranges::sort(batch, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [serial, component] : batch) {
      if (!component || !component->_isLive || std::exchange(component->_hadFirstFrame, true)) continue;
      // Enlisted before the callback, so that a component that disables itself there is taken out
      // again by `Leave`.
      Enlist(*component);
      component->OnFirstFrame();
    }
    batch.clear();
  }
}

void Lifecycle::RunPhysicsSteps() { physicsSteps.Run(); }
void Lifecycle::RunUpdates() { updates.Run(); }
void Lifecycle::RunAfterUpdates() { afterUpdates.Run(); }

void Lifecycle::DestroyLater(Object& object) { doomedObjects.emplace_back(object); }
void Lifecycle::DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
void Lifecycle::FreeLater(std::unique_ptr<Entity> entity) { graveyard.push_back(std::move(entity)); }

void Lifecycle::RunDestruction() {
  // Callbacks may mark more, so each list is emptied before its walk and checked again after. The
  // second ref to something marked twice is null by then.
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) component->DestroyNow();
    }
    for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
      if (object) object->DestroyNow();
    }
  }
  graveyard.clear();
}

void Lifecycle::NotifyPause(bool isPaused) {
  ForEachLive([isPaused](Component& component) { component.OnPause(isPaused); });
}

void Lifecycle::NotifyQuit() {
  ForEachLive([](Component& component) { component.OnQuit(); });
}

void Lifecycle::DestroyEverything() {
  // Callbacks may create new top-level objects, hence the loop.
  while (Object::World().ChildCount() > 0) {
    std::vector<Object*> all;
    for (const auto& object : Object::World().Children()) all.push_back(object.get());
    Object::DestroyNow(all);
  }
  RunDestruction();
}

int Lifecycle::ObjectCount() {
  int count = -1;  // The world itself is not one of them.
  Object::World().ForEachInTree([&count](const Object&) { ++count; }, Object::Include::Inactive);
  return count;
}

}  // namespace Engine
