/*
 * Keeps a value within a range and shows it as a share of that range. Dragging, pressing and range
 * changes all go through SetValue, which raises the event only if the clamped value differs.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace Engine {

void Slider::Describe(Fields<Slider>& field) {
  field.Base<Control>();
  field("value", &Slider::_value);
  field("min", &Slider::_min);
  field("max", &Slider::_max);
  field("fill", &Slider::_fill);
  field("handle", &Slider::_handle);
}

void Slider::SetValue(float value) {
  const float before = std::exchange(_value, std::max(_min, std::min(value, _max)));
  // Shown even when the value is unchanged, as a new range alone changes its share.
  ShowValue();
  if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Area area = Rect::WorldAreaOf(Owner());
  // A pointer at 150 on a bar from 100 to 300 gives 0.25, which is 2.5 in a range from 0 to 10.
  SetValue(Lerp(_min, _max, InverseLerp(area.min.x, area.max.x, event.position.x)));
}

void Slider::ShowValue() {
  const float share = InverseLerp(_min, _max, _value);
  if (_fill) _fill->SetFillAmount(share);
  if (_handle) _handle->SetAnchor({{share, 0.5f}, {share, 0.5f}});
}

}  // namespace Engine
