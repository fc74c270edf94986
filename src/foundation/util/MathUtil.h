#pragma once

#include "engine/core/Math.h"

namespace Korvel::Util::MathUtil {

/// Where `factor` lies between `a` and `b`, clamped to 0..1. Equal bounds make it a step.
inline float Calc_Percent_Between_A_and_B(float a, float b, float factor) {
  if (Engine::Approximately(a, b)) return factor < a ? 0 : 1;
  return Engine::InverseLerp(a, b, factor);
}

inline float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
  return Engine::Lerp(aValue, bValue, Calc_Percent_Between_A_and_B(a, b, factor));
}

inline float SqrDistance(Engine::Vec3 x, Engine::Vec3 y) { return glm::dot(y - x, y - x); }

/// A point of a quadratic Bézier curve; `factor` is not clamped.
inline Engine::Vec3 Calc_Bezier(Engine::Vec3 start, Engine::Vec3 middle, Engine::Vec3 end, float factor) {
  const float rest = 1 - factor;
  return rest * rest * start + 2 * rest * factor * middle + factor * factor * end;
}

/// The normalised linear blend, the short way round; `t` is not clamped.
inline Engine::Quat Nlerp(Engine::Quat from, Engine::Quat to, float t) {
  return glm::normalize(Engine::LerpUnclamped(from, glm::dot(from, to) < 0 ? -to : to, t));
}

}  // namespace Korvel::Util::MathUtil
