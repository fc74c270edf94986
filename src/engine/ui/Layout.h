#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace Engine {

class Rect;

/// Lines up the active children that have a `Rect`, from the left and from the top. They keep their sizes, except that
/// texts that hug their width give way in a row that is too narrow.
class Layout final : public Component {
 public:
  enum class Direction { Row, Column, Grid };

  static void Describe(Fields<Layout>& field);

  /// Lays out an object and all that is active below it now. It happens by itself before each frame is drawn.
  static void Rebuild(Object& root);

  /// Between columns, and between rows.
  Vec2 Spacing() const { return _spacing; }
  Insets Padding() const { return _padding; }

 private:
  void Arrange();
  void SqueezeTexts(float excess);
  void ArrangeLine(int axis, const Area& block);
  void ArrangeGrid(const Area& block);
  Vec2 LargestItem() const;
  Vec2 ContentSize() const;

  Direction _direction = Direction::Row;
  Vec2 _spacing{0};
  Insets _padding;
  Spot _align;
  int _columns = 3;
  bool _fits = false;  // Its own `Rect` takes the content's size: a row's width, a column's height, a grid's both.

  std::vector<Rect*> _items;  // Only good while arranging.
};

}  // namespace Engine
