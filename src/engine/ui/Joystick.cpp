/*
 * Turns a drag into a direction. The press brings the base to the finger, dragging moves the knob,
 * and the release hides the base and clears the direction.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"

namespace Engine {

void Joystick::Describe(Fields<Joystick>& field) {
  field.Base<Control>();
  field("base", &Joystick::_base);
  field("knob", &Joystick::_knob);
  field("radius", &Joystick::_radius);
}

std::string Joystick::Check() const {
  return _base && _knob && _radius > 0 ? "" : "a joystick needs a base, a knob and a radius above 0";
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  _base->Owner().SetActive(true);
  _base->Owner().SetPosition({event.position, 0});
  _knob->SetAnchoredPosition(Vec2(0));
}

void Joystick::OnDrag(const PointerEvent& event) {
  const Vec2 pull = (event.position - event.pressPosition) / _radius;
  // Divides only pulls longer than 1: with a radius of 90, a drag of 45 gives 0.5, and one of 180
  // gives 1.
  _direction = pull / std::max(glm::length(pull), 1.0f);
  _knob->SetAnchoredPosition(_direction * _radius);
}

void Joystick::Release() {
  _direction = Vec2(0);
  if (_base) _base->Owner().SetActive(false);
}

}  // namespace Engine
