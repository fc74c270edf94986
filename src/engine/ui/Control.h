#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Button;
class Toggle;

/// Where the pointer is, in UI units from the middle of the screen.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
};

/// A widget that answers the pointer within its object's rectangle; it needs no picture. Only the topmost is pressed.
class Control : public Component {
 public:
  static void Describe(Fields<Control>& field);

  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool interactable) { _isInteractable = interactable; }

  virtual void OnPointerDown(const PointerEvent&) {}
  /// Also when a scroll view around it takes the pointer away.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Pressed and released on this control.
  virtual void OnPointerClick(const PointerEvent&) {}

  /// A drag goes to the pressed control, or the nearest above it, that takes drags.
  virtual bool TakesDrags() const { return false; }
  virtual void OnDragBegin(const PointerEvent&) {}
  /// Every frame between the beginning and the end.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}

 private:
  bool _isInteractable = true;
};

/// A component that hears the buttons and toggles on and below its object. A click goes to the nearest one that has a
/// field for the control, or else to the nearest of all.
class ClickReceiver {
 public:
  virtual void OnButtonEvent(Button&) {}
  virtual void OnToggleEvent(Toggle&) {}

  static ClickReceiver* Of(const Control& control);

 protected:
  ~ClickReceiver() = default;
};

}  // namespace Engine
