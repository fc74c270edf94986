/*
 * Keeps an object's local position in step with an anchored rectangle. The stored position counts
 * from the anchor, and the last placement is remembered, so that a move made from outside can be
 * told apart and taken over. Changes to size, anchor or pivot place the whole tree again, since
 * rectangles below may depend on this one.
 */
#include "engine/ui/Rect.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"

namespace Engine {

void Rect::Describe(Fields<Rect>& field) {
  field("anchor", &Rect::_anchor);
  field("pivot", &Rect::_pivot);
  field("position", &Rect::_position);
  field("size", &Rect::_size);
  field("margin", &Rect::_margin);
  field("floating", &Rect::_isFloating);
  field("placedAt", &Rect::_placedAt);  // So that a copy does not take its place for a move.
}

Area Rect::AreaOf(const Object* object) {
  const Rect* rect = object ? object->GetInParents<Rect>() : nullptr;
  return rect ? rect->LocalArea() : Ui::ScreenArea();
}

Area Rect::WorldAreaOf(const Object& object) { return AreaOf(&object).Transformed(object.WorldMatrix()); }

Vec2 Rect::AnchoredPosition() const {
  const Vec2 local(Owner().LocalPosition());
  if (!_placedAt) return _position + local;  // What a template's `position` or `repeat` gave the object is added.
  // A local position other than the last placement means the object was moved, so the anchored
  // position is worked out backwards from it.
  return local == *_placedAt ? _position : local - Home().At(Pivot());
}

void Rect::SetAnchoredPosition(Vec2 position) {
  _position = position;
  // Marks the present spot as placed; otherwise Place would take the difference for an outside
  // move and discard the new position.
  _placedAt = Vec2(Owner().LocalPosition());
  Place();
}

void Rect::SetSize(Vec2 size) {
  if (std::exchange(_size, size) != size) PlaceTree();
}

void Rect::SetAnchor(Anchor anchor) {
  // Takes over any outside move while the old anchor still holds, as it is measured against that.
  Place();
  _anchor = anchor;
  PlaceTree();
}

void Rect::SetPivot(Vec2 pivot) {
  Place();
  _pivot.share = pivot;
  PlaceTree();
}

Area Rect::LocalArea() const {
  const Vec2 size = _anchor.min == _anchor.max ? _size : Home().Size();
  // The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  return {-size * Pivot(), size * (1.0f - Pivot())};
}

Area Rect::Home() const {
  const Area parent = AreaOf(Owner().Parent());
  const Area held{parent.At(_anchor.min), parent.At(_anchor.max)};
  Area home = held.Inset(_margin);
  for (const int axis : {0, 1}) {
    if (_anchor.min[axis] != _anchor.max[axis]) continue;
    // A fixed axis ignores the margin. With the anchor at 0, size 100 and pivot 0.5, it runs from
    // -50 to 50.
    home.min[axis] = held.min[axis] - _size[axis] * Pivot()[axis];
    home.max[axis] = home.min[axis] + _size[axis];
  }
  return home;
}

void Rect::Place() {
  _position = AnchoredPosition();
  _placedAt = Home().At(Pivot()) + _position;
  const Vec3 local = Owner().LocalPosition();
  if (Vec2(local) != *_placedAt) Owner().SetLocalPosition({*_placedAt, local.z});
}

void Rect::PlaceTree() {
  const auto place = [](const Object& object) {
    if (Rect* rect = object.Get<Rect>()) rect->Place();
  };
  Owner().ForEachInTree(place, Object::Include::Inactive);
}

}  // namespace Engine
