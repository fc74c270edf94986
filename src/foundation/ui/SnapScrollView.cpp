/*
 * Brings a scrolled row to rest on an item. `Init` measures the item and the spacing, and
 * `ResetItemNormals` turns them into normalized resting places, so it must come second. A slow
 * release or a fling that has slowed starts a snap, which slides to the nearest place; `GoItemPos`
 * goes to a chosen one. Both slides move the view through `PlaceAt`, which marks the move as the
 * view's own.
 */
#include "foundation/ui/SnapScrollView.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"

using namespace Engine;

namespace Korvel::UI {
namespace {

constexpr float MOVE_DURATION = 0.25f;

}  // namespace

void SnapScrollView::Describe(Fields<SnapScrollView>& field) {
  field.Base<ScrollView>();
  ENGINE_FIELDS(field, RTF_Item, HLG_Contents, _curve, _snapLimitVelocity, _snapLimitDuration, _snapThreshold);
}

void SnapScrollView::Init() {
  if (std::exchange(_isInited, true)) return;
  _itemWidth = RTF_Item ? RTF_Item->Width() : 0;
  _padding = (Viewport().Size().x - _itemWidth) / 2;
  _spacing = HLG_Contents ? HLG_Contents->Spacing().x : 0;
  onValueChanged.Listen(*this, &SnapScrollView::OnScrolled);
}

void SnapScrollView::ResetItemNormals() {
  // The width read next must already reflect the current row.
  Layout::Rebuild(Content().Owner());
  const float width = Content().Width(), travel = width - Viewport().Size().x, step = _itemWidth + _spacing;
  _itemNormlas.clear();
  if (step <= 0 || travel <= 0) return;
  const int count = CeilToInt((width - _padding) / step);
  // Item i rests i steps along the travel: with a step of 120 and a travel of 480, item 2 rests at
  // 0.5.
  for (int i = 0; i < count; ++i) _itemNormlas.push_back(static_cast<float>(i) * step / travel);
}

void SnapScrollView::GoItemPos(int itemIndex, bool immediate) {
  if (itemIndex < 0 || itemIndex >= TotalItemCount()) return;
  if (!immediate) {
    StartRoutine(Co_Move(itemIndex));
    return;
  }
  PlaceAt(_itemNormlas[itemIndex]);
  SetItemIndex(itemIndex);
}

void SnapScrollView::SetItemIndex(int index) {
  if (std::exchange(_itemIndex, index) != index) OnChangeItemIndexEvent.Raise(index);
}

void SnapScrollView::OnDragBegin(const PointerEvent& event) {
  if (_dragLock) return;
  OnBeginScrollEvent.Raise();
  _isOnDrag = true;
  _coSnap.Stop();
  ScrollView::OnDragBegin(event);
}

void SnapScrollView::OnDragEnd(const PointerEvent& event) {
  // A drag that began before the lock must still end.
  if (!std::exchange(_isOnDrag, false) && _dragLock) return;
  ScrollView::OnDragEnd(event);
  // A faster release is left to `OnScrolled`, which snaps once the speed has dropped.
  if (Velocity().x >= -_snapThreshold && Velocity().x < _snapThreshold) StartSnap();
}

void SnapScrollView::OnScrolled(Vec2 position) {
  if (std::exchange(_placedAt, std::nullopt) == position.x) return;
  if (!_isOnDrag && std::abs(Velocity().x) <= _snapLimitVelocity) StartSnap();
}

void SnapScrollView::StartSnap() {
  if (!_coSnap) _coSnap = StartRoutine(Co_Snap());
}

void SnapScrollView::PlaceAt(float position) {
  SetHorizontalPosition(position);
  // Read back, so that `OnScrolled` compares with the position the view really holds.
  _placedAt = NormalizedPosition().x;
}

Routine SnapScrollView::Co_Snap() {
  if (_itemNormlas.empty()) co_return;
  const float from = NormalizedPosition().x;
  const auto nearest = std::ranges::min_element(_itemNormlas, {}, [from](float at) { return std::abs(at - from); });
  const float to = *nearest;
  // A snap reports its item before it slides, whereas `Co_Move` does so after arriving.
  SetItemIndex(static_cast<int>(nearest - _itemNormlas.begin()));
  co_await Co_Slide(from, to, _snapLimitDuration);
  OnEndedScrollEvent.Raise();
}

Routine SnapScrollView::Co_Move(int itemIndex) {
  // Starts from the current item's resting place, not from the scroll position. The index may be
  // out of range after the row has shrunk, hence the clamp.
  const float from = _itemNormlas[std::clamp(_itemIndex, 0, TotalItemCount() - 1)];
  co_await Co_Slide(from, _itemNormlas[itemIndex], MOVE_DURATION);
  SetItemIndex(itemIndex);
}

Routine SnapScrollView::Co_Slide(float from, float to, float duration) {
  for (float timer = 0; timer < duration; timer += Time::Delta()) {
    // Unclamped, so a curve that goes above 1 can overshoot; the last `PlaceAt` still ends exactly
    // on the target.
    PlaceAt(LerpUnclamped(from, to, _curve.Evaluate(timer / duration)));
    co_await NextFrame();
  }
  PlaceAt(to);
}

}  // namespace Korvel::UI
