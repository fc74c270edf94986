#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"

namespace Engine {

/// Lets a content rectangle be dragged and flung behind a viewport; it springs back from beyond its ends.
class ScrollView : public Control {
 public:
  static void Describe(Fields<ScrollView>& field);

  Rect& Content() const { return *_content; }
  /// The rectangle of the content's parent.
  Area Viewport() const;

  /// Of the content, in units a second.
  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }

  /// 0 shows the content's left or bottom end, 1 its right or top.
  Vec2 NormalizedPosition() const;
  /// Each stops the movement along its axis.
  void SetHorizontalPosition(float normalized) { SetNormalized(0, normalized); }
  void SetVerticalPosition(float normalized) { SetNormalized(1, normalized); }

  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { _velocity = Vec2(0); }
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { _isDragged = false; }
  void OnAfterUpdate() override;
  void OnDisable() override;
  std::string Check() const override;

  /// Raised with the normalised position after the updates of each frame in which the content moved.
  Event<Vec2> onValueChanged;

 private:
  /// The anchored positions between which the content covers the viewport.
  Area Range() const;
  bool Scrolls(int axis) const { return axis == 0 ? _isHorizontal : _isVertical; }
  void SetNormalized(int axis, float normalized);
  void Coast(float seconds);

  Ref<Rect> _content;
  bool _isHorizontal = false;
  bool _isVertical = true;

  bool _isDragged = false;
  Vec2 _grip{0};  // From the pointer to the content's position.
  Vec2 _velocity{0};
  std::optional<Vec2> _lastPosition;
};

}  // namespace Engine
