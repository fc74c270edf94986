/*
 * Builds bands that face the camera. A subclass lists knots, each with a position and its share of
 * the way, and the base class joins neighbouring knots with quads. Knots are collected anew for
 * bounds and for drawing, so moved points show without any notice. A line takes them from its
 * given points, a trail from marks that it leaves after updates and lets age.
 */
#include "engine/render/Lines.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace Engine {

void RibbonRenderer::Describe(Fields<RibbonRenderer>& field) {
  field.Base<FlatRenderer>();
  ENGINE_FIELDS(field, width, widthAlong, colorAlong);
}

// One buffer serves all ribbons, which saves an allocation per call. The result holds only until
// the next call on any ribbon, and calls must not overlap.
const std::vector<RibbonRenderer::Knot>& RibbonRenderer::Knots() const {
  static std::vector<Knot> knots;
  knots.clear();
  CollectKnots(knots);
  return knots;
}

Sphere RibbonRenderer::Bounds() const {
  const std::vector<Knot>& knots = Knots();
  if (knots.empty()) return {};
  // The middle knot serves as centre, and the farthest knot sets the radius: knots at x = 0, 1 and
  // 4 give centre 1 and radius 3.
  Sphere bounds{knots[knots.size() / 2].position};
  for (const Knot& knot : knots) bounds.radius = std::max(bounds.radius, glm::distance(knot.position, bounds.center));
  // Half the width would do for a constant curve; the whole leaves room for `widthAlong` up to 2.
  bounds.radius += width * LargestScale(Owner().WorldMatrix());
  return bounds;
}

void RibbonRenderer::Draw(DrawList& list) const {
  const std::vector<Knot>& knots = Knots();
  const float halfWidth = width * LargestScale(Owner().WorldMatrix()) / 2;
  const Color tint = Tint();
  std::array<Batch::Vertex, 4> quad;
  for (size_t i = 0; i < knots.size(); ++i) {
    const auto [position, along] = knots[i];
    // Taken from the knot before to the knot after, so that adjoining quads share a slanted edge
    // at a bend. At either end only the one segment counts.
    const Vec3 heading = knots[std::min(i + 1, knots.size() - 1)].position - knots[i == 0 ? 0 : i - 1].position;
    const Vec3 across = Normalized(glm::cross(position - list.GetView().position, heading));
    const Vec3 side = across * halfWidth * widthAlong.Evaluate(along);
    const Pixel shade = tint * colorAlong.Evaluate(along);
    // The last two corners become the first two, swapped so that the four still run round the
    // quad. At the first knot there is no earlier edge yet, hence no quad.
    quad = {quad[3], quad[2], {position - side, {along, 1}, shade}, {position + side, {along, 0}, shade}};
    // `AddQuads` gets a copy, so the next segment starts from untouched corners.
    if (auto segment = quad; i > 0) AddQuads(list, segment);
  }
}

void LineRenderer::Describe(Fields<LineRenderer>& field) {
  field.Base<RibbonRenderer>();
  ENGINE_FIELDS(field, points, isWorldSpace);
}

void LineRenderer::CollectKnots(std::vector<Knot>& knots) const {
  // This also keeps the division below from being by zero. The vector comes in empty, so its size
  // is the point's index: five points get 0, 0.25, 0.5, 0.75 and 1.
  if (points.size() < 2) return;
  for (const Vec3 point : points) {
    const float along = static_cast<float>(knots.size()) / (points.size() - 1);
    knots.push_back({isWorldSpace ? point : Owner().ToWorld(point), along});
  }
}

void TrailRenderer::Describe(Fields<TrailRenderer>& field) {
  field.Base<RibbonRenderer>();
  ENGINE_FIELDS(field, duration, spacing, isEmitting);
}

void TrailRenderer::OnEnable() {
  RibbonRenderer::OnEnable();
  Clear();
}

void TrailRenderer::OnAfterUpdate() {
  // One mark past its time is kept, for the tail to shrink toward.
  while (_marks.size() > 1 && Time::Now() - _marks[1].time > duration) _marks.erase(_marks.begin());
  const Vec3 position = Owner().Position();
  if (!isEmitting || (!_marks.empty() && glm::distance(position, _marks.back().position) < spacing)) return;
  _marks.push_back({position, Time::Now()});
}

void TrailRenderer::CollectKnots(std::vector<Knot>& knots) const {
  if (duration <= 0 || _marks.empty()) return;
  // The newest mark can lag by up to `spacing`, so the object's own position leads the trail.
  if (isEmitting && Owner().Position() != _marks.back().position) knots.push_back({Owner().Position(), 0});
  for (auto mark = _marks.rbegin(); mark != _marks.rend(); ++mark) {
    const float age = static_cast<float>(Time::Now() - mark->time) / duration;
    if (age < 1) {
      knots.push_back({mark->position, age});
      continue;
    }
    if (knots.empty()) return;
    const Knot last = knots.back();
    // The tail ends where the age would be just 1. If the last knot is at 0.8 and this mark at
    // 1.2, that is halfway between them.
    return knots.push_back({Lerp(last.position, mark->position, InverseLerp(last.along, age, 1)), 1});
  }
}

}  // namespace Engine
