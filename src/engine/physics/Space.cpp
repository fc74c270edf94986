/*
 * Keeps the live colliders in one dense vector, with each collider holding its own index in
 * `_slot`, so adding, finding and removing need no search. A newcomer stays unanchored until
 * AnchorNewcomers gives its sweeps a starting point.
 */
#include "engine/physics/Space.h"

namespace Engine {
namespace {

std::vector<Proxy> proxies;
uint64_t lastSerial = 0;
bool hasNewcomers = false;
PhysicsRules rules;

}  // namespace

void Proxy::Measure() {
  version = object->TransformVersion();
  layer = object->GetLayer();
  shape = collider->WorldShape();
  reach = shape.Reach();
  isStale = false;
  hasChanged = true;
}

void Proxy::Anchor() {
  Refresh();
  from = shape.center;
  isAnchored = isNewHere = hasChanged = true;
}

void Space::Add(Collider& collider) {
  if (proxies.empty()) rules = PhysicsRules::Load();
  collider._slot = static_cast<int>(proxies.size());
  proxies.push_back({&collider, &collider.Owner(), collider.Owner().GetInParents<Body>(), ++lastSerial});
  hasNewcomers = true;
}

void Space::Remove(Collider& collider) {
  // The last proxy fills the gap, so its collider must learn the new slot first. If the removed
  // collider is itself the last, the exchange below still leaves -1 in it, which Find reads as
  // absent.
  proxies.back().collider->_slot = collider._slot;
  proxies[std::exchange(collider._slot, -1)] = proxies.back();
  proxies.pop_back();
}

std::span<Proxy> Space::Proxies() { return proxies; }

Proxy* Space::Find(const Collider& collider) { return collider._slot < 0 ? nullptr : &proxies[collider._slot]; }

void Space::AnchorNewcomers() {
  if (!std::exchange(hasNewcomers, false)) return;
  for (Proxy& proxy : proxies) {
    if (!proxy.isAnchored) proxy.Anchor();
  }
}

const PhysicsRules& Space::Rules() { return rules; }

}  // namespace Engine
