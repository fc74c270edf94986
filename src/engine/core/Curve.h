#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace Engine {

/// A number as a smooth function of time. It holds its end values outside its keys, and is 0 without any.
///
/// In content it is a constant, the name of a shape from (0, 0) to (1, 1) (`linear`, `easeIn`, `easeOut`, `easeInOut`,
/// `overshoot`) or a list of keys: `[time, value]`, `[time, value, slope]` or `[time, value, slopeIn, slopeOut]`.
/// A key without a slope gets one that never carries the curve beyond its neighbours.
class Curve {
 public:
  struct Key {
    float time = 0, value = 0, slopeIn = 0, slopeOut = 0;
  };

  Curve() = default;
  /// The keys are in order of time.
  explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}
  static Curve Constant(float value) { return Curve({Key{0, value}}); }
  static Curve Linear() { return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

  float Evaluate(float time) const;
  bool IsEmpty() const { return _keys.empty(); }
  const std::vector<Key>& Keys() const { return _keys; }

  void Read(const Node& node);
  Node Write() const;

 private:
  std::vector<Key> _keys;
};

/// A colour as a function of time, blended linearly between stops; white without any.
///
/// In content it is one colour, or a list of `[time, colour]`.
class Gradient {
 public:
  struct Stop {
    float time = 0;
    Color color;
  };

  Gradient() = default;
  Gradient(Color from, Color to) : _stops{{0, from}, {1, to}} {}

  Color Evaluate(float time) const;
  const std::vector<Stop>& Stops() const { return _stops; }

  void Read(const Node& node);
  Node Write() const;

 private:
  std::vector<Stop> _stops;
};

}  // namespace Engine
