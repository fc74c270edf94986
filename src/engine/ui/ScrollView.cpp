/*
 * Moves a content rectangle by dragging, then lets it coast or spring back. Dragging sets the
 * position directly and keeps a smoothed velocity, which Coast uses up once the finger is gone.
 * Range gives the limits for both, as anchored positions. After the updates, the position is
 * compared with the last one seen to decide whether to raise the event.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

// A speed of 100 falls to 12 after one second, whatever the frame rate.
constexpr float SPEED_KEPT_PER_SECOND = 0.12f;
constexpr float RESTING_SPEED = 1;
constexpr float SPRING_SECONDS = 0.1f;
constexpr float SPRING_MAX_SPEED = 10000;
// Dragged 100 units beyond an end, the content shows only 35 of them.
constexpr float OVERDRAG_SHARE = 0.35f;
constexpr float SPEED_SMOOTHING = 15;  // How fast the velocity follows the finger's, per second.

Vec2 Clamped(Vec2 point, const Area& area) { return glm::clamp(point, area.min, area.max); }

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& field) {
  field.Base<Control>();
  field("content", &ScrollView::_content);
  field("horizontal", &ScrollView::_isHorizontal);
  field("vertical", &ScrollView::_isVertical);
}

std::string ScrollView::Check() const { return _content ? "" : "a scroll view needs its content"; }

Area ScrollView::Viewport() const { return Rect::AreaOf(_content->Owner().Parent()); }

Area ScrollView::Range() const {
  _content->Place();
  const Area view = Viewport(), content = _content->LocalArea();
  // The offset from local to anchored positions; the limits are found in local space and shifted
  // by it.
  const Vec2 toAnchored = _content->AnchoredPosition() - Vec2(_content->Owner().LocalPosition());
  // Content smaller than the viewport rests where its pivot says.
  const Vec2 slack = glm::max(view.Size() - content.Size(), 0.0f);
  // Here the content's upper edge meets the viewport's. For a viewport from 0 to 100 and content
  // of 300 with pivot 1, the limits are 100 and 300 before the shift. Content of 40 has a slack of
  // 60 and a range of no length, so it rests at the top for pivot 1 and at the bottom for pivot 0.
  const Vec2 lowest = view.max - content.max - slack * (1.0f - _content->Pivot()) + toAnchored;
  return {lowest, lowest + glm::max(content.Size() - view.Size(), 0.0f)};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Area range = Range();
  // Counted from the upper limit, because moving the content up reveals its lower end. An axis
  // with no room to travel gives 0.
  const Vec2 travelled = range.max - _content->AnchoredPosition(), length = range.Size();
  return {length.x > 0 ? travelled.x / length.x : 0, length.y > 0 ? travelled.y / length.y : 0};
}

void ScrollView::SetNormalized(int axis, float normalized) {
  Vec2 position = _content->AnchoredPosition();
  position[axis] = Range().At(Vec2(1 - normalized))[axis];
  _content->SetAnchoredPosition(position);
  _velocity[axis] = 0;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  if (!_content) return;
  _isDragged = true;
  // Keeps the distance to the pointer, so the content does not jump to it when the drag begins.
  _grip = _content->AnchoredPosition() - Vec2(Owner().ToLocal({event.position, 0}));
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_isDragged) return;
  const Vec2 before = _content->AnchoredPosition();
  const Vec2 wanted = Vec2(Owner().ToLocal({event.position, 0})) + _grip;
  Vec2 position = Lerp(Clamped(wanted, Range()), wanted, OVERDRAG_SHARE);
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) position[axis] = before[axis];
  }
  _content->SetAnchoredPosition(position);
  if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
    // At 60 frames a second, each drag moves the velocity a quarter of the way to the finger's.
    _velocity = Lerp(_velocity, (position - before) / seconds, seconds * SPEED_SMOOTHING);
  }
}

void ScrollView::OnAfterUpdate() {
  if (!_content) return;
  if (!_isDragged) Coast(Time::UnscaledDelta());
  const Vec2 position = _content->AnchoredPosition();
  // The first time there is no last position, so nothing is raised.
  if (std::exchange(_lastPosition, position).value_or(position) != position) onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
  _isDragged = false;
  _velocity = Vec2(0);
}

void ScrollView::Coast(float seconds) {
  Vec2 position = _content->AnchoredPosition();
  const Vec2 inside = Clamped(position, Range());
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    float& speed = _velocity[axis];
    // Springs back only from more than 0.1 units outside; nearer than that, the normal slowing
    // applies.
    if (std::abs(position[axis] - inside[axis]) > RESTING_SPEED * SPRING_SECONDS) {
      position[axis] = SmoothDamp(position[axis], inside[axis], speed, SPRING_SECONDS, SPRING_MAX_SPEED, seconds);
      continue;
    }
    speed = std::abs(speed) < RESTING_SPEED ? 0 : speed * std::pow(SPEED_KEPT_PER_SECOND, seconds);
    position[axis] += speed * seconds;
  }
  _content->SetAnchoredPosition(position);
}

}  // namespace Engine
