#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is x right, y up, z forward. Angles are in degrees unless a name says otherwise.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

/// NaN gives 0, so a fraction of a zero duration is harmless.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between the two ends, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Equal but for rounding.
bool Approximately(float a, float b);
/// Wraps into [0, length).
float Repeat(float value, float length);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// One step of a critically damped spring that reaches `target` in about `smoothTime`, never passing it.
float SmoothDamp(float value, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
/// The zero vector stays zero.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);

/// Cuts toward zero, stopping at the ends of the int range; NaN gives 0.
int TruncateToInt(double value);
/// Halves go to the even neighbour; otherwise as `TruncateToInt`.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Sums and products that stop at the ends of the int range.
inline int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }
inline int SaturatingSubtract(int a, int b) { return TruncateToInt(static_cast<double>(a) - b); }
inline int SaturatingMultiply(int a, int b) { return TruncateToInt(static_cast<double>(a) * b); }

/// The rotation about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z to `forward`; none for the zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
/// Turns the short way round; `t` is clamped.
Quat Slerp(Quat from, Quat to, float t);

/// A placement relative to a parent.
struct Pose {
  Vec3 position{0};
  Quat rotation = NO_ROTATION;
  Vec3 scale{1};

  Mat4 Matrix() const;
};

}  // namespace Engine
