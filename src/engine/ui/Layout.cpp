/*
 * Sizes and places rectangles from the leaves up. Rebuild finishes the active children before it
 * arranges their parent, so a layout works with sizes that its items' own texts and layouts have
 * already settled. Arrange gathers the items, fits its own rectangle or squeezes texts, then hands
 * an aligned block to the line or the grid. The steps below it read the gathered list, so they
 * count on Arrange having filled it.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

void HugText(Rect& rect) {
  Text* text = rect.Owner().Get<Text>();
  if (!text) return;
  if (text->Hugs() == Text::Hug::Width) rect.SetWidth(text->PreferredWidth());
  if (text->Hugs() == Text::Hug::Height) rect.SetHeight(text->PreferredHeight());
}

bool GivesWay(const Rect& rect) {
  const Text* text = rect.Owner().Get<Text>();
  return text && text->Hugs() == Text::Hug::Width;
}

/// Moves a rectangle so that a spot of it lies on a point of its parent, whatever its anchor and pivot.
void Put(Rect& rect, Vec2 spot, Vec2 point) {
  constexpr float ROUNDING = 0.01f;
  // With a local area from -50 to 50 and the object at 10, the left edge lies at -40, so reaching
  // point 0 takes a shift of 40.
  const Vec2 shift = point - rect.LocalArea().At(spot) - Vec2(rect.Owner().LocalPosition());
  if (glm::length(shift) > ROUNDING) rect.SetAnchoredPosition(rect.AnchoredPosition() + shift);
}

}  // namespace

void Layout::Describe(Fields<Layout>& field) {
  field("direction", &Layout::_direction);
  field("spacing", &Layout::_spacing);
  field("padding", &Layout::_padding);
  field("align", &Layout::_align);
  field("columns", &Layout::_columns);
  field("fit", &Layout::_fits);
}

void Layout::Rebuild(Object& root) {
  if (Rect* rect = root.Get<Rect>()) {
    rect->Place();
    HugText(*rect);
  }
  for (const auto& child : root.Children()) {
    if (child->IsActiveSelf()) Rebuild(*child);
  }
  if (Layout* layout = root.Get<Layout>(); layout && layout->IsEnabled()) layout->Arrange();
}

void Layout::Arrange() {
  _items.clear();
  for (const auto& child : Owner().Children()) {
    Rect* rect = child->IsActiveSelf() ? child->Get<Rect>() : nullptr;
    if (rect && !rect->IsFloating()) _items.push_back(rect);
  }

  // Comes before `room` is measured, because that is read from the rectangle resized here.
  if (Rect* own = _fits ? Owner().Get<Rect>() : nullptr) {
    const Vec2 size = ContentSize() + _padding.Sum();
    if (_direction != Direction::Column) own->SetWidth(size.x);
    if (_direction != Direction::Row) own->SetHeight(size.y);
  }
  const Area room = Rect::AreaOf(&Owner()).Inset(_padding);
  if (_direction == Direction::Row && !_fits) SqueezeTexts(ContentSize().x - room.Size().x);

  const Vec2 size = ContentSize();
  // The same share of block and room coincide: content of 100 in a room from 0 to 200 at share 0.5
  // starts at 100 - 50 = 50.
  const Vec2 corner = room.At(_align.share) - size * _align.share;
  const Area block{corner, corner + size};
  if (_direction == Direction::Grid) return ArrangeGrid(block);
  ArrangeLine(_direction == Direction::Row ? 0 : 1, block);
}

// Texts shrink in proportion to their widths: an excess of 30 over texts of 100 and 50 leaves 80
// and 40. Without such texts the sum is 0, but then nothing is divided by it.
void Layout::SqueezeTexts(float excess) {
  if (excess <= 0) return;
  float textWidth = 0;
  for (const Rect* item : _items) textWidth += GivesWay(*item) ? item->Width() : 0;
  for (Rect* item : _items) {
    if (GivesWay(*item)) item->SetWidth(item->Width() * Clamp01(1 - excess / textWidth));
  }
}

void Layout::ArrangeLine(int axis, const Area& block) {
  const bool isRow = axis == 0;
  // Across the line the alignment decides; along it a row starts at the left edge and a column at
  // the top, going down.
  Vec2 spot = _align.share;
  spot[axis] = isRow ? 0 : 1;
  Vec2 point = block.At(spot);
  for (Rect* item : _items) {
    Put(*item, spot, point);
    point[axis] += (item->Size()[axis] + _spacing[axis]) * (isRow ? 1 : -1);
  }
}

void Layout::ArrangeGrid(const Area& block) {
  const Vec2 cell = LargestItem();
  const int columns = std::max(_columns, 1);
  for (int i = 0; i < std::ssize(_items); ++i) {
    // Every cell is as large as the largest item, which may come from two different items, one per
    // axis. With 3 columns, item 4 is centred in column 1 of row 1.
    const Vec2 offset = Vec2(i % columns, i / columns) * (cell + _spacing) + cell / 2.0f;
    Put(*_items[i], Vec2(0.5f), block.At({0, 1}) + Vec2(offset.x, -offset.y));
  }
}

Vec2 Layout::LargestItem() const {
  Vec2 largest(0);
  for (const Rect* item : _items) largest = glm::max(largest, item->Size());
  return largest;
}

Vec2 Layout::ContentSize() const {
  if (_items.empty()) return Vec2(0);
  Vec2 size = LargestItem();
  if (_direction == Direction::Grid) {
    const int columns = std::max(_columns, 1);
    // Rows round up, so 7 items in 3 columns make (7 + 2) / 3 = 3. The last gap is taken off
    // again.
    return Vec2(columns, (_items.size() + columns - 1) / columns) * (size + _spacing) - _spacing;
  }
  const int axis = _direction == Direction::Row ? 0 : 1;
  // Starts one gap below zero, since the loop adds a gap after the last item too.
  size[axis] = -_spacing[axis];
  for (const Rect* item : _items) size[axis] += item->Size()[axis] + _spacing[axis];
  return size;
}

}  // namespace Engine
