/*
 * Turns the pointer's state into presses, drags and clicks on controls. A hit test finds the
 * topmost object that stops the pointer, and a gesture picks from it one control to press and one
 * to drag, which may differ. It keeps both until the release, so later events go to them wherever
 * the pointer is. Positions are converted to UI units before they get here.
 */
#include "engine/input/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layers.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

constexpr float DRAG_THRESHOLD = 12;

Control* LiveControl(const Object& object) {
  Control* control = object.Get<Control>();
  return control && control->IsLive() ? control : nullptr;
}

// A live control stops the pointer even without a graphic, and a blocking graphic does so without
// a control, hiding what lies behind it.
bool StopsPointer(const Object& object) {
  const Graphic* graphic = object.Get<Graphic>();
  return LiveControl(object) || (graphic && graphic->IsLive() && graphic->BlocksPointer());
}

struct Hit {
  Object* object = nullptr;
  bool isInteractable = false;

  static Hit At(Vec2 point) {
    Hit topmost;
    Layers::ForEachWidget([&](const Layers::Widget& widget) {
      if (!widget.around.blocksPointer || !StopsPointer(widget.object)) return;
      const Area bounds = widget.Bounds();
      // Widgets come from back to front, so the last match is the topmost.
      if (!bounds.IsEmpty() && bounds.Contains(point)) topmost = {&widget.object, widget.around.isInteractable};
    });
    return topmost;
  }

  Control* Pressable() const {
    // The flag is set only together with an object, so a miss never reaches the dereference.
    Control* control = isInteractable ? LiveControl(*object) : nullptr;
    return control && control->IsInteractable() ? control : nullptr;
  }

  // Climbs from the hit object, so a drag that starts on a button can move the scroll view around
  // it. The object that starts the layer is still tried, but nothing above it.
  Control* Draggable() const {
    for (const Object* above = isInteractable ? object : nullptr; above; above = above->Parent()) {
      Control* control = LiveControl(*above);
      if (control && control->IsInteractable() && control->TakesDrags()) return control;
      if (Layers::StartsLayer(*above)) break;
    }
    return nullptr;
  }
};

/// One touch, from the press to the release. A control that is disabled on the way hears no more of it.
class Gesture {
 public:
  void Press(Vec2 position) {
    const Hit hit = Hit::At(position);
    _event = {position, position};
    _pressed = hit.Pressable();
    _dragged = hit.Draggable();
    _isDragging = false;
    Tell(_pressed, &Control::OnPointerDown);
  }

  void Move(Vec2 position) {
    _event.position = position;
    // The pointer must get more than the threshold away from the press; the same move then
    // delivers both the begin and the first drag.
    if (_dragged && !_isDragging && glm::distance(position, _event.pressPosition) > DRAG_THRESHOLD) BeginDrag();
    if (_isDragging) Tell(_dragged, &Control::OnDrag);
  }

  void Release(Vec2 position) {
    _event.position = position;
    // Settled before anyone is told, because a handler may change what lies under the pointer. A
    // drag, or a release over another control, makes no click.
    const bool isClick = _pressed && !_isDragging && Hit::At(position).Pressable() == _pressed;
    Tell(_pressed, &Control::OnPointerUp);
    if (isClick) Tell(_pressed, &Control::OnPointerClick);
    if (_isDragging) Tell(_dragged, &Control::OnDragEnd);
    *this = {};
  }

 private:
  void BeginDrag() {
    _isDragging = true;
    // The drag takes over from another pressed control: that one hears its release now and gets no
    // click later.
    if (_pressed.Get() != _dragged.Get()) {
      Tell(_pressed, &Control::OnPointerUp);
      _pressed = nullptr;
    }
    Tell(_dragged, &Control::OnDragBegin);
  }

  void Tell(Ref<Control>& control, void (Control::*news)(const PointerEvent&)) const {
    // Cleared for good, so a control that is enabled again in mid-gesture stays out of it.
    if (control && !control->IsLive()) control = nullptr;
    if (control) (control.Get()->*news)(_event);
  }

  PointerEvent _event;
  Ref<Control> _pressed;
  Ref<Control> _dragged;
  bool _isDragging = false;
};

}  // namespace

Object* Ui::HitTest(Vec2 point) { return Hit::At(point).object; }

bool Ui::IsPointerOverUi() { return HitTest(FromScreen(Input::PointerPosition())) != nullptr; }

void Ui::DispatchPointer() {
  static Gesture gesture;
  const Vec2 position = FromScreen(Input::PointerPosition());
  if (Input::PointerDown()) {
    gesture.Press(position);
  } else if (Input::PointerHeld()) {
    gesture.Move(position);
  } else if (Input::PointerUp()) {
    gesture.Release(position);
  }
}

}  // namespace Engine
