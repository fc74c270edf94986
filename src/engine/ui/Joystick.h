#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Rect;

/// A stick that appears where the finger goes down within its rectangle.
class Joystick final : public Control {
 public:
  static void Describe(Fields<Joystick>& field);

  /// At most 1 long; zero while it is not held.
  Vec2 Direction() const { return _direction; }
  float Horizontal() const { return _direction.x; }
  float Vertical() const { return _direction.y; }

  void OnEnable() override { Release(); }
  void OnDisable() override { _direction = Vec2(0); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }
  bool TakesDrags() const override { return true; }
  void OnDrag(const PointerEvent& event) override;
  std::string Check() const override;

 private:
  void Release();

  Ref<Rect> _base;
  Ref<Rect> _knob;
  float _radius = 90;  // How far the knob travels.

  Vec2 _direction{0};
};

}  // namespace Engine
