#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace Engine {

class Image;
class Rect;

/// A value shown from left to right by a filled image and a handle, both optional. It is a plain bar when it is not
/// interactable.
class Slider final : public Control {
 public:
  static void Describe(Fields<Slider>& field);

  float Value() const { return _value; }
  /// Clamped to the range.
  void SetValue(float value);
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  void SetRange(float min, float max);

  void OnEnable() override { ShowValue(); }
  void OnFieldChanged() override { ShowValue(); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool TakesDrags() const override { return true; }
  void OnDrag(const PointerEvent& event) override;

  Event<float> onValueChanged;

 private:
  void ShowValue();

  float _value = 0;
  float _min = 0;
  float _max = 1;
  Ref<Image> _fill;
  Ref<Rect> _handle;
};

}  // namespace Engine
