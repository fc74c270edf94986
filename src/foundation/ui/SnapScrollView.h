#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/ui/ScrollView.h"

namespace Engine {
class Layout;
}

namespace Korvel::UI {

/// A horizontal scroll view over a row of equal items, which comes to rest on one of them.
class SnapScrollView final : public Engine::ScrollView {
 public:
  static void Describe(Engine::Fields<SnapScrollView>& field);

  /// Measures the sample item. Only the first call counts.
  void Init();
  bool IsInited() const { return _isInited; }
  /// Finds where each item rests; call it whenever the row has changed. A row that cannot scroll has no such places.
  void ResetItemNormals();
  int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }

  /// An index out of range is ignored.
  void GoItemPos(int itemIndex, bool immediate);
  int ItemIndex() const { return _itemIndex; }
  /// Does not scroll.
  void SetItemIndex(int index);

  bool DragLock() const { return _dragLock; }
  void SetDragLock(bool isLocked) { _dragLock = isLocked; }

  void OnDragBegin(const Engine::PointerEvent& event) override;
  void OnDragEnd(const Engine::PointerEvent& event) override;

  Engine::Event<> OnBeginScrollEvent;
  /// A snap has ended.
  Engine::Event<> OnEndedScrollEvent;
  Engine::Event<int> OnChangeItemIndexEvent;

 private:
  void OnScrolled(Engine::Vec2 position);
  void StartSnap();
  void PlaceAt(float position);
  Engine::Routine Co_Snap();
  Engine::Routine Co_Move(int itemIndex);
  Engine::Routine Co_Slide(float from, float to, float duration);

  Engine::Ref<Engine::Rect> RTF_Item;
  Engine::Ref<Engine::Layout> HLG_Contents;
  Engine::Curve _curve = Engine::Curve::Linear();
  float _snapLimitVelocity = 0;  // A fling that has slowed to this snaps.
  float _snapLimitDuration = 0;  // seconds
  float _snapThreshold = 10;     // A drag that is let go slower than this snaps.

  float _itemWidth = 0, _spacing = 0, _padding = 0;
  std::vector<float> _itemNormlas;
  int _itemIndex = 0;
  bool _isInited = false;
  bool _dragLock = false;
  bool _isOnDrag = false;
  std::optional<float> _placedAt;  // The view hears of its own moves too, and must not snap for those.
  Engine::RoutineHandle _coSnap;
};

}  // namespace Korvel::UI
