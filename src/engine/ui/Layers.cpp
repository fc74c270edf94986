/*
 * Decides which canvases are layers, in what order they come, and what their objects inherit from
 * above. Painting and pointer handling can share these answers, so that what is seen and what is
 * pressed agree. `Surroundings` gathers fade, locks and clip object by object, and `ForEachWidget`
 * visits the layers from back to front. Canvases in the world are seen through a view, which
 * `Widget::Bounds` uses to bring them back to UI units.
 */
#include "engine/ui/Layers.h"

#include "engine/render/Camera.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"

namespace Engine::Layers {
namespace {

constexpr float WORLD_OVERHANG = 1.5f;  // Widgets may reach this far beyond a world canvas's own rectangle.

using Visitor = std::function<void(const Widget&)>;

void VisitLayer(const Canvas& layer, const View* view, const Visitor& visit) {
  Walk(layer.Owner(), Surroundings::Above(layer), nullptr,
       [&](Object& object, const Surroundings& around, std::nullptr_t) {
         visit({object, around, layer, view});
       });
}

void VisitWorld(const Visitor& visit) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  // The widgets point to this local view, so a visitor must not keep them.
  const View view = camera->GetView();
  In(Canvas::Space::World).ForEach([&](const Canvas& canvas) {
    if (!IsSeen(canvas, view) || !canvas.Owner().GetInChildren<Control>()) return;
    Layout::Rebuild(canvas.Owner());
    VisitLayer(canvas, &view, visit);
  });
}

}  // namespace

Surroundings Surroundings::Above(const Canvas& layer) {
  Surroundings surroundings;
  for (const Object* object = layer.Owner().Parent(); object; object = object->Parent()) {
    surroundings = surroundings.Within(*object);
  }
  // Masks above a layer do not cut it, while fading, locking and hiding still reach it.
  surroundings.clip.reset();
  return surroundings;
}

Surroundings Surroundings::Within(const Object& object) const {
  Surroundings inner = *this;
  for (const auto& pointer : object.Components()) {
    const Component& component = *pointer;
    if (!component.IsEnabled()) {
      // Of the disabled components only a canvas matters: it hides its branch. A disabled group or
      // mask has no effect.
      inner.isHidden |= typeid(component) == typeid(Canvas);
    } else if (typeid(component) == typeid(CanvasGroup)) {
      const auto& group = static_cast<const CanvasGroup&>(component);
      // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
      inner.alpha *= Clamp01(group.alpha);
      inner.isInteractable &= group.interactable;
      inner.blocksPointer &= group.blocksPointer;
    } else if (typeid(component) == typeid(Mask)) {
      const Area area = Rect::WorldAreaOf(object);
      // The first mask clips to itself, and a nested one to what both have in common.
      inner.clip = area.Within(clip.value_or(area));
    }
  }
  return inner;
}

Roster<Canvas>& In(Canvas::Space space) {
  static Roster<Canvas> onScreen, inWorld;
  return space == Canvas::Space::World ? inWorld : onScreen;
}

// The span shows a shared list that the next call refills, so it must not be kept or used across
// another call.
std::span<Canvas* const> OnScreen() {
  static std::vector<Canvas*> layers;
  layers.clear();
  In(Canvas::Space::Screen).ForEach([](Canvas& canvas) {
    if (!canvas.IsLayer()) return;
    // Inserts after equals, which keeps the roster's order among them: orders 0, 5, 0 become
    // first, third, second.
    layers.insert(std::ranges::upper_bound(layers, canvas.SortOrder(), {}, &Canvas::SortOrder), &canvas);
  });
  return layers;
}

bool StartsLayer(const Object& object) {
  const Canvas* canvas = object.Get<Canvas>();
  return canvas && canvas->IsLayer();
}

bool IsSeen(const Canvas& inWorld, const View& view) {
  const Object& object = inWorld.Owner();
  if (!view.layers.Has(object.GetLayer())) return false;
  const Area area = Rect::AreaOf(&object);
  // The sphere is centred on the object's origin and reaches the farthest corner. An area from
  // (-100, -50) to (300, 50) gives about 304, and 456 with the overhang.
  const Sphere bounds{Vec3(0), glm::length(glm::max(-area.min, area.max)) * WORLD_OVERHANG};
  return view.Sees(bounds.Transformed(object.WorldMatrix()));
}

Mat4 TurnFor(const Canvas& inWorld, const View& view) {
  if (!inWorld.FacesCamera()) return Mat4(1);
  const Object& object = inWorld.Owner();
  // Undoes the canvas's own rotation and then applies the camera's. Canvases turn along the view's
  // direction, not towards its position, so they stay parallel.
  return About(object.Position(),
               {.rotation = LookRotation(view.forward, view.up) * glm::conjugate(object.Rotation())});
}

Mat4 About(Vec3 center, Pose change) {
  change.position = center;
  // Moves the center to the origin, applies the change and moves back, so the center itself stays
  // put. A position given in `change` is overwritten.
  return change.Matrix() * Pose{.position = -center}.Matrix();
}

Area Widget::Bounds() const {
  const Area screen = Ui::ScreenArea();
  if (!view) return Rect::WorldAreaOf(object).Within(around.clip.value_or(screen)).Within(screen);

  const Mat4 toClip = view->worldToClip * TurnFor(layer, *view) * object.WorldMatrix();
  const Area area = Rect::AreaOf(&object);
  // Begins inside out, so that the corners alone decide the bounds.
  Area bounds{screen.max, screen.min};
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec4 clip = toClip * Vec4(area.At(corner), 0, 1);
    // A corner behind the camera has no valid projection, so the whole widget counts as out of
    // reach.
    if (clip.w <= 0) return {};
    // After the division the screen spans -1 to 1, and `screen.max` is half its size: 0.5 on a
    // screen 1920 wide is 480.
    const Vec2 point = Vec2(clip) / clip.w * screen.max;
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds.Within(screen);
}

void ForEachWidget(const Visitor& visit) {
  const auto layers = OnScreen();
  // Screen layers with a negative sort order lie behind the world's canvases, and those from 0 up
  // lie in front.
  const auto inFront = std::ranges::lower_bound(layers, 0, {}, &Canvas::SortOrder);
  for (const Canvas* layer : std::span(layers.begin(), inFront)) VisitLayer(*layer, nullptr, visit);
  VisitWorld(visit);
  for (const Canvas* layer : std::span(inFront, layers.end())) VisitLayer(*layer, nullptr, visit);
}

}  // namespace Engine::Layers
