/*
 * Reads keyframes and evaluates them as a smooth curve over time. The constructor reads the keys
 * in rising order and FitSlopes gives the inner ones a slope; CloseLoop may then add copies around
 * the seam and fit again. Evaluate finds the two keys around a time and either holds the first or
 * follows a cubic between them. Times must rise strictly, because the spans between keys are
 * divisors.
 */
#include "engine/animation/AnimationTrack.h"

#include <utility>

#include "engine/core/Curve.h"
#include "engine/core/Node.h"

namespace Engine {
namespace {

Vec4 ReadValue(const Node& node) {
  if (node.IsBool()) return Vec4(node.Bool() ? 1 : 0);
  // A single number fills all four channels, so a scale of 2 is uniform.
  if (node.IsNumber()) return Vec4(node.Float());
  if (node.IsText()) {
    Color color;
    color.Read(node);
    return {color.r, color.g, color.b, color.a};
  }
  if (node.Size() < 2 || node.Size() > 4) node.Fail("expected a flag, a colour or one to four numbers");
  // Channels that are not given keep these defaults: two numbers 3 and 4 become (3, 4, 0, 1).
  Vec4 value(0, 0, 0, 1);
  for (size_t i = 0; i < node.Size(); ++i) value[static_cast<int>(i)] = node[i].Float();
  return value;
}

/// The harmonic mean of the two chords never carries the curve past a key.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
  Vec4 slope(0);
  for (int i = 0; i < 4; ++i) {
    // Chords of 1 and 3 give a slope of 1.5. Where the direction turns or one side is flat, the
    // slope stays 0, so the key is a true peak.
    if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
  }
  return slope;
}

}  // namespace

float ReadKeyTime(const Node& member) {
  // The key may carry an ease after the time: "0.5 step" is read as 0.5 here.
  const auto time = Node(member.Key().substr(0, member.Key().find(' '))).ToNumber();
  if (!time || *time < 0) member.Fail(fmt::format("'{}' is no time", member.Key()));
  return static_cast<float>(*time);
}

AnimationTrack::AnimationTrack(const Node& keys, std::string_view ease, bool isRelative) : _isRelative(isRelative) {
  // An empty map takes this way too, and ReadValue refuses it.
  if (!keys.IsMap() || keys.Size() == 0) {
    _keys.push_back({.value = ReadValue(keys)});
    return;
  }
  for (const Node& member : keys) {
    const Key key = ReadKey(member, ease);
    if (!_keys.empty() && key.time <= EndTime()) member.Fail("keys must be in order of time");
    _keys.push_back(key);
  }
  FitSlopes();
}

AnimationTrack::Key AnimationTrack::ReadKey(const Node& member, std::string_view ease) {
  Key key{.time = ReadKeyTime(member), .value = ReadValue(member)};
  const std::string_view label = member.Key();
  if (const size_t space = label.rfind(' '); space != label.npos) ease = label.substr(space + 1);

  // Flags step whatever ease is in force, as they have nothing in between.
  if (member.IsBool() || ease == "step") {
    key.arrival = Arrival::Step;
  } else if (!ease.empty()) {
    Curve shape;
    try {
      shape.Read(ease);
    } catch (const ContentError&) {
      member.Fail(fmt::format("unknown ease '{}'", ease));
    }
    key.arrival = Arrival::Eased;
    key.leave = shape.Keys().front().slopeOut;
    key.reach = shape.Keys().back().slopeIn;
  }
  return key;
}

void AnimationTrack::FitSlopes() {
  const auto chord = [](const Key& from, const Key& to) { return (to.value - from.value) / (to.time - from.time); };
  // The first and last keys keep a slope of 0, so the curve starts and ends gently unless
  // CloseLoop gives them neighbours.
  for (size_t i = 1; i + 1 < _keys.size(); ++i) {
    _keys[i].slope = SlopeBetween(chord(_keys[i - 1], _keys[i]), chord(_keys[i], _keys[i + 1]));
  }
}

void AnimationTrack::CloseLoop(float length) {
  // A single held value has no seam, and the code below needs two keys. A track that outlasts the
  // loop is left as it is.
  if (_keys.size() < 2 || EndTime() > length) return;

  // The neighbouring passes supply the keys on either side of the seam.
  const std::vector<Key> pass = std::exchange(_keys, {});
  for (Key key : pass) {
    key.time -= length;
    if (key.time < pass.front().time) _keys.push_back(key);
  }
  // Two keys before the pass are enough: one to lead into the seam, and one more to fit its slope.
  if (_keys.size() > 2) _keys.erase(_keys.begin(), _keys.end() - 2);
  _keys.insert(_keys.end(), pass.begin(), pass.end());
  for (Key key : {pass[0], pass[1]}) {
    key.time += length;
    // With keys at 0, 1 and 2 and a length of 2, the copy at 2 is dropped as a duplicate and the
    // one at 3 is added; -2 and -1 were put in front.
    if (key.time > EndTime()) _keys.push_back(key);
  }
  FitSlopes();
}

Vec4 AnimationTrack::Evaluate(float time) const {
  const auto to = std::ranges::find_if(_keys, [time](const Key& key) { return key.time > time; });
  if (to == _keys.begin()) return to->value;
  const auto from = to - 1;
  // Past the last key the value is held. A step keeps the old value right up to the time of the
  // next key.
  if (to == _keys.end() || to->arrival == Arrival::Step) return from->value;

  const float span = to->time - from->time;
  const Vec4 change = to->value - from->value;
  const bool isEased = to->arrival == Arrival::Eased;
  // Slopes are scaled to the whole stretch because t below runs from 0 to 1.
  const Vec4 leave = isEased ? change * to->leave : from->slope * span;
  const Vec4 reach = isEased ? change * to->reach : to->slope * span;
  const float t = (time - from->time) / span;
  const float rest = 1 - t;
  // A cubic Hermite curve. When leave and reach both equal the change, it is a straight line: at t
  // = 0.25 the terms give 0.15625 + 0.09375 = 0.25 of the change.
  return from->value + change * (t * t * (3 - 2 * t)) + (leave * rest - reach * t) * (t * rest);
}

}  // namespace Engine
