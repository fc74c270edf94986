#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// A small generator that gives the same numbers on every machine.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : _state(seed) {}

  /// The game's generator, seeded by the host. What is only seen (particles, say) keeps a generator of its own, so
  /// that drawing a frame or not never changes a run.
  static Random& Shared();

  /// In [min, max); `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
  /// In [0, 1).
  float Value();
  Vec3 InsideUnitSphere();

 private:
  uint64_t Next();

  uint64_t _state;
};

}  // namespace Engine
