/*
 * Keeps the enabled cameras in drawing order and converts between world and screen points. Nearly
 * everything goes through GetView, which builds a fresh view from the owner's place and the
 * current fields, so changes to them count at once.
 */
#include "engine/render/Camera.h"

#include "engine/core/Fields.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

std::vector<Camera*> cameras;

}  // namespace

void Camera::Describe(Fields<Camera>& field) {
  ENGINE_FIELDS(field, fieldOfView, orthographicSize, nearClip, farClip, cullingMask, order, background, target);
}

const std::vector<Camera*>& Camera::All() {
  const auto isBefore = [](const Camera* a, const Camera* b) {
    // False sorts before true, so cameras with a target come first. What they draw is then ready
    // for the screen cameras that follow.
    return std::pair(!a->target, a->order) < std::pair(!b->target, b->order);
  };
  // Checked on each call because `order` and `target` are public and can change at any time. The
  // stable sort leaves cameras of equal order as they were.
  if (!std::is_sorted(cameras.begin(), cameras.end(), isBefore)) {
    std::stable_sort(cameras.begin(), cameras.end(), isBefore);
  }
  return cameras;
}

Camera* Camera::Main() {
  for (Camera* camera : All()) {
    if (!camera->target) return camera;
  }
  return nullptr;
}

View Camera::GetView() const {
  const Vec2 size = target ? target->Size() : Vec2(Graphics::Viewport().width, Graphics::Viewport().height);
  return {
      Owner().Position(), Owner().Rotation(), {fieldOfView, orthographicSize, nearClip, farClip}, size, cullingMask};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const View view = GetView();
  const Vec4 clip = view.worldToClip * Vec4(point, 1);
  // A point in the plane of the eye can have w = 0, and is put at the centre instead of dividing
  // by it.
  const Vec2 fromCenter = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
  // Maps -1..1 to pixels: 0 on a view 1920 wide gives 960. Depth is measured along the forward
  // axis, not taken from clip space.
  return {(fromCenter + 1.f) / 2.f * view.size, glm::dot(point - view.position, view.forward)};
}

Ray Camera::ScreenToRay(Vec2 point) const { return GetView().RayThrough(point); }

void Camera::Render() {
  if (target && Graphics::EnsureStarted()) Graphics::DrawCamera(*this);
}

void Camera::OnEnable() { cameras.push_back(this); }
void Camera::OnDisable() { std::erase(cameras, this); }

}  // namespace Engine
