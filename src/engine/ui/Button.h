#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/ui/Control.h"

namespace Engine {

/// It squashes while it is held, and is dimmed while it is not interactable; both only in how it is drawn.
class Button : public Control {
 public:
  static void Describe(Fields<Button>& field);
  /// Raised for every button, before its own listeners.
  static Event<Button&>& OnAnyClick();

  /// Tells the listeners, then calls the action that content named or, without one, the `ClickReceiver`.
  void Click();
  /// The scale at which it is drawn.
  Vec2 Squash() const;
  bool DimsWhenLocked() const { return _dims; }
  /// Its view plays a sound of its own, in place of the click that all buttons share.
  bool HasOwnSound() const { return _hasOwnSound; }

  void OnPointerDown(const PointerEvent&) override { SetHeld(true); }
  void OnPointerUp(const PointerEvent&) override { SetHeld(false); }
  void OnPointerClick(const PointerEvent&) override { Click(); }
  void OnDisable() override { _isHeld = false; }
  std::string Check() const override;

  Event<> onClick;

 protected:
  /// Passes a click on, after the listeners have heard it.
  virtual void Deliver();

 private:
  void SetHeld(bool isHeld);

  std::string _action;  // Of the nearest component, on or above `_target` or this object, that describes it.
  Node _argument;
  Ref<Object> _target;
  float _squash = 0.08f;
  bool _dims = true;
  bool _hasOwnSound = false;

  bool _isHeld = false;
  double _changedAt = -1;
};

/// A button that switches between on and off, showing one object for each.
class Toggle final : public Button {
 public:
  static void Describe(Fields<Toggle>& field);

  bool IsOn() const { return _isOn; }
  /// A change raises `onValueChanged`; only a click reaches the `ClickReceiver`.
  void SetOn(bool isOn);

  void OnEnable() override { ShowState(); }

  Event<bool> onValueChanged;

 private:
  void Deliver() override;
  void ShowState();

  bool _isOn = false;
  Ref<Object> _whenOn;
  Ref<Object> _whenOff;
};

}  // namespace Engine
