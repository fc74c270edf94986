#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace Engine {

/// The rectangle of a UI object, held to its parent's by an anchor; y is up. It keeps the object at its pivot, and
/// follows when the object is moved by other means. Every change takes effect at once, below it too.
///
/// On screen, world space is in UI units from the middle of the screen, the same for all canvases.
class Rect final : public Component {
 public:
  static void Describe(Fields<Rect>& field);

  /// An object's rectangle in its own space. One without a `Rect` has its parent's, and the top level the screen's.
  static Area AreaOf(const Object* object);
  /// The upright bounds of that rectangle in world space.
  static Area WorldAreaOf(const Object& object);

  /// From the anchor to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  Vec2 Size() const { return LocalArea().Size(); }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  /// Along an axis that stretches, the anchor and the margin decide instead.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, _size.y}); }
  void SetHeight(float height) { SetSize({_size.x, height}); }

  Anchor GetAnchor() const { return _anchor; }
  void SetAnchor(Anchor anchor);
  Vec2 Pivot() const { return _pivot.share; }
  void SetPivot(Vec2 pivot);
  /// A layout passes over it.
  bool IsFloating() const { return _isFloating; }

  /// Around the pivot.
  Area LocalArea() const;
  /// Brings the object to where the rectangle says.
  void Place();

  void OnEnable() override { PlaceTree(); }
  void OnFieldChanged() override { PlaceTree(); }

 private:
  /// The rectangle in the parent's space, at an anchored position of 0.
  Area Home() const;
  void PlaceTree();

  Anchor _anchor;
  Spot _pivot;
  Vec2 _position{0};
  Vec2 _size{100};
  Insets _margin;
  bool _isFloating = false;
  std::optional<Vec2> _placedAt;  // The local position that `Place` last gave the object.
};

}  // namespace Engine
