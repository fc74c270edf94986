#pragma once

#include <span>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rules.h"
#include "engine/scene/Object.h"

namespace Engine {

/// An unrotated box.
struct Bounds {
  Vec3 min{0}, max{0};

  /// All that a box of half size `reach` covers on its way between two centres.
  static Bounds Along(Vec3 from, Vec3 to, Vec3 reach) {
    return {glm::min(from, to) - reach, glm::max(from, to) + reach};
  }
  bool Overlaps(const Bounds& other) const {
    return min.z <= other.max.z && other.min.z <= max.z && min.x <= other.max.x && other.min.x <= max.x &&
           min.y <= other.max.y && other.min.y <= max.y;
  }
};

/// What physics remembers of a live collider.
struct Proxy {
  /// Brings `layer`, `shape` and `reach` up to date. For something that stands still this is two comparisons.
  void Refresh() {
    if (isStale || version != object->TransformVersion() || layer != object->GetLayer()) Measure();
  }
  void Measure();
  /// Its next sweep starts where it is now.
  void Anchor();

  Collider* collider;
  Object* object;
  Ref<Body> body;
  uint64_t serial;  // Rises with each collider that is enabled.
  uint32_t version = 0;
  uint32_t teleports = 0;
  Layer layer;
  bool isStale = true;
  bool isAnchored = false;  // Not until whoever enabled it has had the time to put it in place.
  bool hasChanged = true;   // Since contacts were last looked for.
  bool isNewHere = true;    // Contacts were never looked for at `from`.

  Vec3 from{0};  // Its centre when contacts were last looked for.
  Vec3 reach{0};
  Shape shape;
};

/// The live colliders, in one flat list: at about a thousand, a walk costs less than keeping a tree in step with
/// things that are switched on and off every frame.
class Space {
 public:
  static void Add(Collider& collider);
  static void Remove(Collider& collider);

  /// These last until a collider is next enabled or disabled.
  static std::span<Proxy> Proxies();
  static Proxy* Find(const Collider& collider);
  /// Those on and below an object.
  static void ForEachWithin(const Object& root, auto&& visit) {
    root.ForEachInTree([&visit](const Object& object) {
      for (const auto& component : object.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (Proxy* proxy = collider ? Find(*collider) : nullptr) visit(*proxy);
      }
    });
  }

  /// Anchors the colliders that were enabled since the last call.
  static void AnchorNewcomers();
  /// As they were when the first of the present colliders came.
  static const PhysicsRules& Rules();
};

}  // namespace Engine
