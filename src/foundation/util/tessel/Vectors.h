/*
 * Small helpers that take vectors by value, so the caller's vector never changes and the result
 * must be used. The angle functions build on `Rotate` in one direction and on `atan2` or `acos` in
 * the other. Names ending in degree take or give degrees, and the trigonometry itself runs in
 * radians.
 */
#pragma once

#include <span>

#include "engine/core/Math.h"

/// Vector arithmetic by name; each gives a new value. Turns are counter-clockwise, with x to the right and y up.
namespace Quorbit::tesselExtension {

inline Engine::Vec2 GetXY(Engine::Vec3 self) { return {self.x, self.y}; }
inline Engine::Vec2 xy(Engine::Vec3 self) { return GetXY(self); }
inline Engine::Vec3 GetXY0(Engine::Vec3 self) { return {self.x, self.y, 0}; }
inline Engine::Vec3 Copy(Engine::Vec3 self) { return self; }
/// A coordinate for which `v` has no value is kept.
inline Engine::Vec3 SetXYZ(Engine::Vec3 self, std::span<const float> v) {
  // Stops at the shorter of the two: a span of 2 values sets x and y and keeps z, and values past
  // the third are ignored.
  for (int axis = 0; axis < 3 && axis < std::ssize(v); ++axis) self[axis] = v[axis];
  return self;
}
inline Engine::Vec3 SetXY(Engine::Vec3 self, Engine::Vec2 other) { return {other, self.z}; }
inline Engine::Vec3 AddXY(Engine::Vec3 self, Engine::Vec2 other) { return self + Engine::Vec3(other, 0); }
inline Engine::Vec3 SubXY(Engine::Vec3 self, Engine::Vec2 other) { return AddXY(self, -other); }
// An object's `AddZ` moves the object, but this one only returns the moved vector, so dropping the
// result would do nothing.
[[nodiscard]] inline Engine::Vec3 AddZ(Engine::Vec3 self, float z) { return {self.x, self.y, self.z + z}; }
inline Engine::Vec3 MulEach(Engine::Vec3 self, Engine::Vec3 other) { return self * other; }
inline Engine::Vec3 MulEach(Engine::Vec3 self, float v) { return self * v; }

inline Engine::Vec2 Invert(Engine::Vec2 self) { return -self; }
inline Engine::Vec2 InvertX(Engine::Vec2 self) { return {-self.x, self.y}; }
inline Engine::Vec2 InvertY(Engine::Vec2 self) { return {self.x, -self.y}; }
inline Engine::Vec3 ToXYN(Engine::Vec2 self, float n) { return {self, n}; }
inline Engine::Vec3 ToXY0(Engine::Vec2 self) { return {self, 0}; }
inline Engine::Vec2 MulEach(Engine::Vec2 self, Engine::Vec2 other) { return self * other; }
inline Engine::Vec2 DivEach(Engine::Vec2 self, Engine::Vec2 other) { return self / other; }
inline float Dot(Engine::Vec2 self, Engine::Vec2 other) { return glm::dot(self, other); }

inline Engine::Vec2 Rotate(Engine::Vec2 self, float zdegree) {
  const float cos = std::cos(zdegree * Engine::DEG_TO_RAD), sin = std::sin(zdegree * Engine::DEG_TO_RAD);
  // Turning (1, 0) by 90 degrees gives (0, 1), up to rounding.
  return {self.x * cos - self.y * sin, self.x * sin + self.y * cos};
}
inline Engine::Vec2 FromDegreeBasisRight(float degree) { return Rotate({1, 0}, degree); }
// Degree 0 points up here and right in `FromDegreeBasisRight`, so 90 gives (-1, 0) here and (0, 1)
// there.
inline Engine::Vec2 FromDegreeBasisUp(float degree) { return Rotate({0, 1}, degree); }
/// The point at `distance` from it, in the direction `zdegree`.
inline Engine::Vec2 Around(Engine::Vec2 self, float distance, float zdegree) {
  // From (2, 3) with distance 5 and 90 degrees this gives about (2, 8).
  return self + Rotate({distance, 0}, zdegree);
}

// `atan2` takes y first and covers the full circle, from -pi to pi, with negative angles below the
// x axis.
inline float ToRad(Engine::Vec2 self) { return std::atan2(self.y, self.x); }
inline float ToDegree(Engine::Vec2 self) { return ToRad(self) * Engine::RAD_TO_DEG; }
/// The angle between the two, never negative; 0 when either has no length.
inline float angleRadian(Engine::Vec2 self, Engine::Vec2 other) {
  const float lengths = glm::length(self) * glm::length(other);
  // Rounding can push the quotient just past 1, where `acos` would give NaN, hence the clamp. The
  // order of the two doesn't matter: (1, 0) and (0, -1) are 90 degrees apart, not -90.
  return lengths > 0 ? std::acos(std::clamp(Dot(self, other) / lengths, -1.0f, 1.0f)) : 0;
}
inline float angleDegree(Engine::Vec2 self, Engine::Vec2 other) {
  return angleRadian(self, other) * Engine::RAD_TO_DEG;
}

}  // namespace Quorbit::tesselExtension
