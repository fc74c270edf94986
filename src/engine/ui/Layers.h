#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/core/Roster.h"
#include "engine/scene/Object.h"
#include "engine/ui/Area.h"
#include "engine/ui/Canvas.h"

namespace Engine {
struct View;
}

/// The walk over the canvases that drawing, hit tests and inspection share.
namespace Engine::Layers {

/// What the canvases, groups and masks on and above an object make of it.
struct Surroundings {
  float alpha = 1;
  bool isInteractable = true;
  bool blocksPointer = true;
  bool isHidden = false;
  std::optional<Area> clip;  // In world space.

  /// What a layer inherits. Masks do not reach into it.
  static Surroundings Above(const Canvas& layer);
  Surroundings Within(const Object& object) const;
};

/// The enabled canvases.
Roster<Canvas>& In(Canvas::Space space);
/// From back to front; good until the next call.
std::span<Canvas* const> OnScreen();

bool StartsLayer(const Object& object);
bool IsSeen(const Canvas& inWorld, const View& view);
/// What turns a world canvas to face the view, if it is to.
Mat4 TurnFor(const Canvas& inWorld, const View& view);
/// A turn or a scaling around a point.
Mat4 About(Vec3 center, Pose change);

/// Calls `visit(object, surroundings, state)` from back to front. What it does to `state` holds below the object.
template <class State>
void Walk(Object& object, const Surroundings& outer, State state, const auto& visit) {
  const Surroundings inner = outer.Within(object);
  if (inner.isHidden) return;
  visit(object, inner, state);
  for (const auto& child : object.Children()) {
    if (child->IsActiveSelf() && !StartsLayer(*child)) Walk(*child, inner, state, visit);
  }
}

/// A widget as the pointer meets it.
struct Widget {
  /// The upright bounds of what shows of it, in UI units.
  Area Bounds() const;

  Object& object;
  const Surroundings& around;
  const Canvas& layer;
  const View* view;  // Null on a screen canvas.
};

/// Visits what the pointer can reach, from back to front. The main camera's world canvases that hold a control come
/// after the screen canvases with a negative sort order.
void ForEachWidget(const std::function<void(const Widget&)>& visit);

}  // namespace Engine::Layers
