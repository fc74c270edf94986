/*
 * Converts insets, spots and anchors between content nodes and numbers, and finds the bounds of a
 * transformed rectangle. Spot reads through Anchor, so one table of names serves both. Writing
 * gives the plain list of numbers, which reading accepts again.
 */
#include "engine/ui/Area.h"

#include "engine/core/Fields.h"

namespace Engine {
namespace {

struct NamedAnchor {
  std::string_view name;
  Anchor anchor;
};

constexpr Anchor Point(float x, float y) { return {{x, y}, {x, y}}; }

// Lower left corner first, then upper right. The names that stretch one way have no thickness the
// other way: `fillTop` is the top edge alone.
constexpr NamedAnchor ANCHORS[] = {
    {"topLeft", Point(0, 1)},       {"top", Point(0.5f, 1)},           {"topRight", Point(1, 1)},
    {"left", Point(0, 0.5f)},       {"center", Point(0.5f, 0.5f)},     {"right", Point(1, 0.5f)},
    {"bottomLeft", Point(0, 0)},    {"bottom", Point(0.5f, 0)},        {"bottomRight", Point(1, 0)},
    {"fillTop", {{0, 1}, {1, 1}}},  {"fillX", {{0, 0.5f}, {1, 0.5f}}}, {"fillBottom", {{0, 0}, {1, 0}}},
    {"fillLeft", {{0, 0}, {0, 1}}}, {"fillY", {{0.5f, 0}, {0.5f, 1}}}, {"fillRight", {{1, 0}, {1, 1}}},
    {"fill", {{0, 0}, {1, 1}}},
};

}  // namespace

void Insets::Read(const Node& node) {
  // `[8, 4]` gives 8 at left and right and 4 at top and bottom.
  const bool isPair = node.Size() == 2;
  const Vec4 sides = Detail::ReadVector(node, isPair ? 2 : 4);
  *this = isPair ? Insets{sides.x, sides.y, sides.x, sides.y} : Insets{sides.x, sides.y, sides.z, sides.w};
}

Node Insets::Write() const { return Node::List({left, top, right, bottom}); }

void Spot::Read(const Node& node) {
  Anchor anchor;
  anchor.Read(node);
  // Anchors that stretch, such as `fill`, have two different corners and are refused.
  if (anchor.min != anchor.max) node.Fail("expected one spot, such as 'top' or [0.5, 1]");
  share = anchor.min;
}

Node Spot::Write() const { return Node::List({share.x, share.y}); }

void Anchor::Read(const Node& node) {
  if (node.IsList()) {
    const bool isSpot = node.Size() == 2;
    const Vec4 shares = Detail::ReadVector(node, isSpot ? 2 : 4);
    min = {shares.x, shares.y};
    max = isSpot ? min : Vec2(shares.z, shares.w);
    return;
  }
  const auto* named = std::ranges::find(ANCHORS, node.Text(), &NamedAnchor::name);
  // The assignment after this relies on Fail not returning, since `named` would then point past
  // the table.
  if (named == std::end(ANCHORS)) node.Fail(fmt::format("'{}' is no anchor", node.Text()));
  *this = named->anchor;
}

Node Anchor::Write() const { return Node::List({min.x, min.y, max.x, max.y}); }

Area Area::Transformed(const Mat4& matrix) const {
  const Vec2 center(matrix * Vec4(Center(), 0, 1));
  // Half the size, carried along both axes without signs. A quarter turn of a 4 by 2 area gives a
  // reach of (1, 2), so its bounds are 2 by 4.
  const Vec2 reach = (glm::abs(Vec2(matrix[0]) * Size().x) + glm::abs(Vec2(matrix[1]) * Size().y)) / 2.0f;
  return {center - reach, center + reach};
}

}  // namespace Engine
