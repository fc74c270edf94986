#include "engine/core/Curve.h"

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace Engine {
namespace {

/// The named shapes differ only in how steeply they leave 0 and reach 1.
struct Shape {
  std::string_view name;
  float leave, reach;
};
constexpr Shape SHAPES[] = {
    {"linear", 1, 1}, {"easeIn", 0, 2}, {"easeOut", 2, 0}, {"easeInOut", 0, 0}, {"overshoot", 4.7f, 0}};

float Slope(const Curve::Key& from, const Curve::Key& to) { return (to.value - from.value) / (to.time - from.time); }

/// The harmonic mean of the two chords keeps the curve monotonic between keys.
float NaturalSlope(const std::vector<Curve::Key>& keys, size_t index) {
  if (keys.size() < 2) return 0;
  if (index == 0) return Slope(keys[0], keys[1]);
  const float before = Slope(keys[index - 1], keys[index]);
  if (index + 1 == keys.size()) return before;
  const float after = Slope(keys[index], keys[index + 1]);
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

template <class Key>
auto FirstAfter(const std::vector<Key>& keys, float time) {
  return std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
}

}  // namespace

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  const auto to = FirstAfter(_keys, time);
  if (to == _keys.begin()) return to->value;
  const auto from = to - 1;
  if (to == _keys.end()) return from->value;

  const float span = to->time - from->time;
  const float t = (time - from->time) / span;
  const float rest = 1 - t;
  return Lerp(from->value, to->value, t * t * (3 - 2 * t)) +
         span * t * rest * (rest * from->slopeOut - t * to->slopeIn);
}

void Curve::Read(const Node& node) {
  if (node.IsNumber()) {
    *this = Constant(node.Float());
    return;
  }
  if (node.IsText()) {
    const auto shape = std::ranges::find(SHAPES, node.Text(), &Shape::name);
    if (shape == std::end(SHAPES)) node.Fail(fmt::format("unknown curve '{}'", node.Text()));
    _keys = {{0, 0, shape->leave, shape->leave}, {1, 1, shape->reach, shape->reach}};
    return;
  }

  std::vector<Key> keys;
  for (const Node& key : node.Elements()) {
    if (key.Size() < 2 || key.Size() > 4) key.Fail("expected [time, value] and at most two slopes");
    if (!keys.empty() && key[0].Float() <= keys.back().time) key.Fail("keys must be in order of time");
    keys.push_back({key[0].Float(), key[1].Float()});
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    const Node& key = node[i];
    keys[i].slopeIn = key.Size() > 2 ? key[2].Float() : NaturalSlope(keys, i);
    keys[i].slopeOut = key.Size() > 3 ? key[3].Float() : keys[i].slopeIn;
  }
  _keys = std::move(keys);
}

Node Curve::Write() const {
  Node keys = Node::List();
  for (const Key& key : _keys) keys.Add(Node::List({key.time, key.value, key.slopeIn, key.slopeOut}));
  return keys;
}

Color Gradient::Evaluate(float time) const {
  if (_stops.empty()) return Color::White();
  const auto to = FirstAfter(_stops, time);
  if (to == _stops.begin()) return to->color;
  const auto from = to - 1;
  if (to == _stops.end()) return from->color;
  return Lerp(from->color, to->color, InverseLerp(from->time, to->time, time));
}

void Gradient::Read(const Node& node) {
  std::vector<Stop> stops;
  if (node[0].IsList()) {
    for (const Node& stop : node.Elements()) {
      if (stop.Size() != 2) stop.Fail("expected [time, colour]");
      stops.push_back({stop[0].Float(), {}});
      stops.back().color.Read(stop[1]);
    }
  } else {
    stops.emplace_back().color.Read(node);
  }
  _stops = std::move(stops);
}

Node Gradient::Write() const {
  Node stops = Node::List();
  for (const Stop& stop : _stops) stops.Add(Node::List({stop.time, stop.color.Write()}));
  return stops;
}

}  // namespace Engine
