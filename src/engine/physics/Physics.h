#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

namespace Engine {

class Collider;
class Object;

/// Casts and overlaps see every live collider on the given layers, trigger or not, where it is now. A surface that
/// only lies flush with a side of the box is not in its way. Neither allocates.
namespace Physics {

struct Hit {
  Collider* collider = nullptr;
  float distance = 0;  // How far the box travelled.
  Vec3 normal{0};
};

/// The first thing that an unrotated box meets on its way. What it overlaps at the start is passed over.
std::optional<Hit> CastBox(Vec3 center, Vec3 halfSize, Vec3 direction, float distance, LayerMask layers);

/// Fills `found` with the colliders that an unrotated box overlaps, as far as there is room, and gives the filled part.
std::span<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, LayerMask layers, std::span<Collider*> found);
/// One of them, or null.
Collider* OverlapBox(Vec3 center, Vec3 halfSize, LayerMask layers);

/// Puts an object at a world position without touching anything on the way. Called from a contact, it also drops the
/// contacts that lay further along the object's last move.
void Teleport(Object& object, Vec3 position);

/// For the frame loop: simulates one step and reports its contacts.
void Step();
/// For the frame loop, after a frame's steps, however few: shows the dynamic bodies where they are by now.
void FinishSteps();

}  // namespace Physics

void RegisterPhysics();

}  // namespace Engine
