/*
 * Builds a camera's matrix and clipping planes once, then answers questions from them: what may be
 * seen, how large a unit appears and where a pixel's ray goes. An orthographic size above 0
 * selects parallel projection throughout; otherwise the field of view counts.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace Engine {
namespace {

Mat4 Projection(const Lens& lens, float aspect) {
  const float half = lens.orthographicSize;
  if (half > 0) return glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, lens.nearClip, lens.farClip);
  return glm::perspectiveLH_NO(lens.fieldOfView * DEG_TO_RAD, aspect, lens.nearClip, lens.farClip);
}

}  // namespace

float LargestScale(const Mat4& matrix) {
  const auto squared = [&](int axis) { return glm::dot(Vec3(matrix[axis]), Vec3(matrix[axis])); };
  return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

Sphere Sphere::Transformed(const Mat4& matrix) const {
  return {matrix * Vec4(center, 1), radius * LargestScale(matrix)};
}

// Members are initialised in the order of their declaration, and `worldToClip` reads `forward`,
// `up` and the clamped `this->size`, so it must stay declared after them.
View::View(Vec3 position, Quat rotation, const Lens& lens, Vec2 size, LayerMask layers)
    : position(position),
      right(rotation * RIGHT),
      up(rotation * UP),
      forward(rotation * FORWARD),
      lens(lens),
      size(glm::max(size, 1.f)),
      layers(layers),
      worldToClip(Projection(lens, this->size.x / this->size.y) * glm::lookAtLH(Vec3(0), forward, up) *
                  Pose{-position}.Matrix()),
      reach(lens.farClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  // Near, left, right, bottom and top; the far side is left to `reach`. Dividing by the normal's
  // length makes the products in Sees distances that can be compared with a radius.
  _planes = {rows[3] + rows[2], rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
  for (Vec4& plane : _planes) plane /= glm::length(Vec3(plane));
}

bool View::Sees(const Sphere& sphere) const {
  if (glm::dot(sphere.center - position, forward) - sphere.radius > reach) return false;
  const Vec4 center(sphere.center, 1);
  return std::all_of(_planes.begin(), _planes.end(),
                     [&](Vec4 side) { return glm::dot(side, center) > -sphere.radius; });
}

float View::PixelsPerUnit(Vec3 point) const {
  // The near clip keeps the depth positive for points beside or behind the camera.
  return size.y / 2 / HalfHeightAt(std::max(glm::dot(point - position, forward), lens.nearClip));
}

Ray View::RayThrough(Vec2 pixel) const {
  // Both axes are divided by the height: in a 200 by 100 picture, pixel (200, 50) gives (2, 0).
  const Vec2 offset = (2.f * pixel - size) / size.y;
  const Vec3 across = right * offset.x + up * offset.y;
  if (lens.orthographicSize > 0) return {position + across * lens.orthographicSize, forward};
  return {position, glm::normalize(forward + across * HalfHeightAt(1))};
}

float View::HalfHeightAt(float depth) const {
  return lens.orthographicSize > 0 ? lens.orthographicSize : depth * std::tan(lens.fieldOfView * DEG_TO_RAD / 2);
}

}  // namespace Engine
