/*
 * Answers box casts and overlaps with one sweep over the proxies in Space, and drives the
 * simulation. A proxy is refreshed before its shape is tested, so queries see where colliders are
 * now. A step anchors newcomers, simulates and then reports contacts; FinishSteps shows the bodies
 * afterwards.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/Space.h"
#include "engine/resources/Registry.h"

namespace Engine {
namespace {

/// Calls `visit(collider, passage)` for all that the box sinks into on its way.
void SweepBox(Vec3 center, Vec3 halfSize, Vec3 move, LayerMask layers, auto&& visit) {
  const Shape box{.center = center, .halfSize = halfSize};
  const Bounds swept = Bounds::Along(center, center + move, halfSize);
  for (Proxy& proxy : Space::Proxies()) {
    if (!layers.Has(proxy.object->GetLayer())) continue;
    proxy.Refresh();
    // A cheap test of upright boxes that spares far colliders the exact sweep.
    if (!swept.Overlaps({proxy.shape.center - proxy.reach, proxy.shape.center + proxy.reach})) continue;
    if (const auto passage = Sweep(box, move, proxy.shape, -FLUSH_DEPTH)) visit(*proxy.collider, *passage);
  }
}

}  // namespace

std::optional<Physics::Hit> Physics::CastBox(Vec3 center, Vec3 halfSize, Vec3 direction, float distance,
                                             LayerMask layers) {
  // Put as a negation so that NaN is turned away too.
  if (!(distance > 0)) return std::nullopt;
  direction = Normalized(direction);
  std::optional<Hit> nearest;
  SweepBox(center, halfSize, direction * distance, layers, [&](Collider& collider, const Passage& passage) {
    // The share of the travel that goes into the surface. At 0.5, sinking 0.001 deep takes 0.002
    // of travel, which is taken off again below.
    const float closing = -glm::dot(direction, passage.normal);
    // A negative entry means overlap at the start; a closing of 0 would divide by zero below.
    if (passage.enter < 0 || closing <= 0) return;
    // The sweep stopped just below the surface.
    const float travelled = std::max(0.0f, passage.enter * distance - FLUSH_DEPTH / closing);
    if (!nearest || travelled < nearest->distance) nearest = Hit{&collider, travelled, passage.normal};
  });
  return nearest;
}

std::span<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfSize, LayerMask layers, std::span<Collider*> found) {
  size_t count = 0;
  SweepBox(center, halfSize, Vec3(0), layers, [&](Collider& collider, const Passage&) {
    if (count < found.size()) found[count++] = &collider;
  });
  return found.first(count);
}

Collider* Physics::OverlapBox(Vec3 center, Vec3 halfSize, LayerMask layers) {
  Collider* first = nullptr;
  OverlapBox(center, halfSize, layers, {&first, 1});
  return first;
}

void Physics::Teleport(Object& object, Vec3 position) {
  object.SetPosition(position);
  // Must follow SetPosition, since it takes the object's present place as the true one.
  Simulation::Restart(object);
  Space::ForEachWithin(object, [](Proxy& proxy) {
    proxy.Anchor();
    ++proxy.teleports;
  });
}

void Physics::Step() {
  Space::AnchorNewcomers();
  Simulation::Step(Time::PhysicsStep());
  ReportContacts();
}

void Physics::FinishSteps() {
  Space::AnchorNewcomers();
  // The lag as a share of a step: a quarter of a step shows bodies a quarter of the way from their
  // previous place to the present one.
  Simulation::Show(Time::PhysicsLag() / Time::PhysicsStep());
}

void RegisterPhysics() { Register<BoxCollider, SphereCollider, CapsuleCollider, Body, Joint>(); }

}  // namespace Engine
