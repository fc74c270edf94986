/*
 * Turns a click into calls and a press into a squash. `Click` raises the shared event, then the
 * button's own, and then `Deliver` finds who acts on it: the named action's component or, without
 * a name, the `ClickReceiver`. `Toggle` replaces `Deliver`, so that a click flips its state first.
 * The squash is not stored but computed from the time of the last change of `_isHeld`.
 */
#include "engine/ui/Button.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

constexpr float PRESS_SECONDS = 0.06f;
constexpr float REBOUND_SECONDS = 0.3f;
constexpr float REBOUND_SWINGS = 1.25f;
constexpr Vec2 SQUASH_SHAPE{0.6f, 1.25f};

Component* FindActor(const Object* object, std::string_view action) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (component->Description().FindAction(action)) return component.get();
    }
  }
  return nullptr;
}

}  // namespace

void Button::Describe(Fields<Button>& field) {
  field.Base<Control>();
  field("action", &Button::_action);
  field("argument", &Button::_argument);
  field("target", &Button::_target);
  field("squash", &Button::_squash);
  field("dims", &Button::_dims);
  field("ownSound", &Button::_hasOwnSound);
}

Event<Button&>& Button::OnAnyClick() {
  static Event<Button&> event;
  return event;
}

void Button::Click() {
  OnAnyClick().Raise(*this);
  onClick.Raise();
  // A listener may have destroyed the button, for instance by closing its popup.
  if (!IsDestroyed()) Deliver();
}

void Button::Deliver() {
  if (_action.empty()) {
    if (ClickReceiver* receiver = ClickReceiver::Of(*this)) receiver->OnButtonEvent(*this);
  } else if (Component* actor = FindActor(_target ? _target.Get() : &Owner(), _action)) {
    actor->Invoke(_action, _argument);
  } else {
    Log::Error("{}: nothing has the action '{}'", Path(), _action);
  }
}

std::string Button::Check() const {
  // Covers only a target that is set. Without one the search starts at the button's own object,
  // and a failure is logged at the click.
  return _target && !FindActor(_target, _action) ? fmt::format("the target has no action '{}'", _action) : "";
}

void Button::SetHeld(bool isHeld) {
  // Only a real change restarts the animation.
  if (std::exchange(_isHeld, isHeld) != isHeld) _changedAt = Time::Real();
}

Vec2 Button::Squash() const {
  const auto seconds = static_cast<float>(Time::Real() - _changedAt);
  const float rebound = Clamp01(seconds / REBOUND_SECONDS);
  // Held, the depth reaches 1 in 0.06 s, which with a squash of 0.08 is a scale of (0.952, 0.9).
  // Released, it swings back: after 0.12 s the cosine is -1 and the depth -0.36, so the button is
  // about 3.6% too tall. From 0.3 s on the scale is exactly 1, which `ShowButtonState` tests for.
  const float depth = _isHeld ? Clamp01(seconds / PRESS_SECONDS)
                              : (1 - rebound) * (1 - rebound) * std::cos(rebound * REBOUND_SWINGS * 2 * PI);
  return 1.0f - SQUASH_SHAPE * _squash * depth;
}

void Toggle::Describe(Fields<Toggle>& field) {
  field.Base<Button>();
  field("isOn", &Toggle::_isOn);
  field("whenOn", &Toggle::_whenOn);
  field("whenOff", &Toggle::_whenOff);
}

void Toggle::SetOn(bool isOn) {
  // Setting the same state again raises nothing.
  if (std::exchange(_isOn, isOn) == isOn) return;
  ShowState();
  onValueChanged.Raise(isOn);
}

void Toggle::Deliver() {
  // First, so that the receiver already reads the new state.
  SetOn(!_isOn);
  if (ClickReceiver* receiver = ClickReceiver::Of(*this)) receiver->OnToggleEvent(*this);
}

void Toggle::ShowState() {
  if (_whenOn) _whenOn->SetActive(_isOn);
  if (_whenOff) _whenOff->SetActive(!_isOn);
}

}  // namespace Engine
