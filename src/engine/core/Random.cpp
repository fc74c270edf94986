/*
 * Draws numbers from one 64-bit state that Next advances and mixes, so the same seed and the same
 * order of calls repeat a run.
 */
#include "engine/core/Random.h"

namespace Engine {

Random& Random::Shared() {
  static Random shared;
  return shared;
}

// SplitMix64.
uint64_t Random::Next() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Counted in 64 bits, as the distance between two ints can exceed an int.
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

// A float holds 24 bits exactly, so the result cannot round up to 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

Vec3 Random::InsideUnitSphere() {
  // Points of the enclosing cube are drawn until one lies in the ball, which spreads them evenly.
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace Engine
