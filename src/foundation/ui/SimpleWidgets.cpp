/*
 * Holds small widgets that work alone: a button that clicks on press, a scaler that fits a
 * rectangle to its parent once, and two components that rotate or pulse their object on every
 * update.
 */
#include "foundation/ui/SimpleWidgets.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

using namespace Engine;

namespace Korvel::UI {

void FastButton::OnPointerDown(const PointerEvent& event) {
  constexpr float GUARD_SECONDS = 0.5f;
  Button::OnPointerDown(event);
  // Time counts from the last click, not the last press: after a click, a press 0.3 s later is
  // dropped, and one at 0.6 s clicks.
  if (static_cast<float>(Time::Real() - sec) < GUARD_SECONDS) return;
  sec = Time::Real();
  Click();
}

void UISimpleRectMatchScaler::Describe(Fields<UISimpleRectMatchScaler>& field) { ENGINE_FIELDS(field, _matchMode); }

void UISimpleRectMatchScaler::OnFirstFrame() {
  const Rect* own = Owner().Get<Rect>();
  const Object* parent = Owner().Parent();
  // A canvas need not have a `Rect`: it has the screen's.
  if (!own || !parent || !(parent->Get<Rect>() || parent->Get<Canvas>())) {
    return Log::Error("[UISimpleRectMatchScaler] '{}' and its parent must both have a rectangle", Path());
  }
  // An empty rectangle would make `Factor` divide by zero.
  if (own->LocalArea().IsEmpty()) return;
  Owner().SetLocalScale(Vec3(Factor(own->Size(), Rect::AreaOf(parent).Size())));
}

float UISimpleRectMatchScaler::Factor(Vec2 own, Vec2 parent) const {
  const Vec2 factor = parent / own, excess = own - parent;
  switch (_matchMode) {
    case EMatchMode::Width: return factor.x;
    case EMatchMode::Height: return factor.y;
    // For 100 x 300 in a parent of 200 x 200 the excess is -100 and 100, so height decides: the
    // factor is 200 / 300, which gives about 67 x 200.
    case EMatchMode::Expand: return excess.x < excess.y ? factor.y : factor.x;
  }
  return 1;
}

void UISimpleRotation::Describe(Fields<UISimpleRotation>& field) { ENGINE_FIELDS(field, _rotationSpeed); }

void UISimpleRotation::OnUpdate() {
  _rot = Repeat(_rot + _rotationSpeed * Time::Delta(), 360);
  Owner().SetLocalEuler({0, 0, _rot});
}

void UISimpleScaler::Describe(Fields<UISimpleScaler>& field) {
  ENGINE_FIELDS(field, _scaleCurve, _minScale, _maxScale, _scalingDuration);
}

void UISimpleScaler::OnFirstFrame() {
  _curScale = _minScale;
  _scaleDist = _maxScale - _minScale;
  _orgScale = Owner().LocalScale();
}

void UISimpleScaler::OnUpdate() {
  // With scales of 1 and 1.5, a curve value of 0.5 gives 1.25, which multiplies the object's
  // original scale.
  _curScale = _minScale + _scaleCurve.Evaluate(Clamp01(_timer / _scalingDuration)) * _scaleDist;
  Owner().SetLocalScale(_orgScale * _curScale);
  _timer += Time::Delta();
  // Subtracting keeps the remainder, so the pulse does not drift: 1.02 s of a 1 s cycle goes on
  // from 0.02.
  if (_timer > _scalingDuration) _timer -= _scalingDuration;
}

}  // namespace Korvel::UI
