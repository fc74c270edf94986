/*
 * Scalar, vector and rotation helpers on top of glm that give a defined result for awkward input
 * such as zero lengths and NaN. Vectors become unit length through UnitOrZero, and doubles become
 * ints through TruncateToInt. Euler and EulerAngles share one order of axes, so a change to one
 * must be matched in the other.
 */
#include "engine/core/Math.h"

#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr float TINY = 1e-6f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
  const float length = glm::length(vector);
  return length > TINY ? vector / length : Vector(0);
}

}  // namespace

bool Approximately(float a, float b) {
  // The tolerance grows with the larger operand: near 1000000 it is about 1, near 1 it is
  // 0.000001. The smallest normal float is its floor, for values around zero.
  return std::abs(a - b) <= std::max(TINY * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  // Rounding down makes negatives wrap upward: -30 with length 360 gives -30 + 360 = 330.
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative such as -1e-9 rounds to 360 itself, which lies outside the range, so it
  // becomes 0. NaN fails the test too.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float SmoothDamp(float value, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  if (deltaTime <= 0) return value;
  smoothTime = std::max(smoothTime, 1e-4f);
  const float frequency = 2 / smoothTime;
  const float decay = std::exp(-frequency * deltaTime);
  const float reach = maxSpeed * smoothTime;
  // Limits the speed by pretending that the target is nearer: with maxSpeed 10 and smoothTime 0.5
  // the spring sees an offset of at most 5.
  const float offset = std::clamp(value - target, -reach, reach);
  const float drift = (velocity + frequency * offset) * deltaTime;
  velocity = (velocity - frequency * drift) * decay;
  const float next = value - offset + (offset + drift) * decay;
  // From below the target, next must not be above it; from above, it must still be above.
  // Otherwise the value snaps to the target and stops.
  if ((target > value) != (next > target)) return next;
  velocity = 0;
  return target;
}

Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }
Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN is tested first because clamp would let it through, and casting it to int is undefined.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}
int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

Quat Euler(Vec3 degrees) {
  const Vec3 half = degrees * (DEG_TO_RAD / 2);
  const Quat aboutX{std::cos(half.x), std::sin(half.x), 0, 0};
  const Quat aboutY{std::cos(half.y), 0, std::sin(half.y), 0};
  const Quat aboutZ{std::cos(half.z), 0, 0, std::sin(half.z)};
  return aboutY * aboutX * aboutZ;
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The third column is where +z lands, and its horizontal length is the cosine of x. As that is
  // not negative, x stays within 90 degrees of level: a turn of 100 about x comes back as (80,
  // 180, 180).
  const float level = std::hypot(axes[2].x, axes[2].z);
  Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
  if (level > 1e-4f) {
    radians.y = std::atan2(axes[2].x, axes[2].z);
    radians.z = std::atan2(axes[0].y, axes[1].y);
  } else {  // Looking straight up or down, y and z turn about the same line.
    radians.y = std::atan2(-axes[0].z, axes[0].x);
  }
  const Vec3 degrees = radians * RAD_TO_DEG;
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * DEG_TO_RAD, Normalized(axis)); }

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return NO_ROTATION;
  Vec3 right = Normalized(glm::cross(up, forward));
  // Here `up` is zero or parallel to `forward`, so another axis stands in, chosen not to be
  // parallel as well. Looking straight up then has +x as its right.
  if (right == Vec3(0)) right = Normalized(glm::cross(std::abs(forward.z) < 0.9f ? -FORWARD : UP, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 Pose::Matrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the rotated columns means a point is scaled first, then turned, then moved.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
