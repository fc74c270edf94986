#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Engine {

class RenderTarget;

/// Draws the scene as seen along its object's forward axis, to the screen or into a target.
/// Screen points are pixels from the bottom left of the screen, as `Input` gives them, or of the target.
class Camera final : public Component {
 public:
  static void Describe(Fields<Camera>& field);

  /// The enabled camera of the lowest order that draws to the screen; null when there is none.
  static Camera* Main();
  /// The enabled cameras in the order they draw: those with a target first, then by `order`.
  static const std::vector<Camera*>& All();

  View GetView() const;
  /// z is the distance in front of the camera: negative behind it, where x and y mean nothing.
  Vec3 WorldToScreen(Vec3 point) const;
  Ray ScreenToRay(Vec2 point) const;
  /// Draws into `target` now, enabled or not. Does nothing without a target or a GPU context.
  void Render();

  void OnEnable() override;
  void OnDisable() override;

  float fieldOfView = 60;      ///< From the bottom of the picture to its top.
  float orthographicSize = 0;  ///< Half the height of the picture, in units; 0 for perspective.
  float nearClip = 0.3f, farClip = 400;
  LayerMask cullingMask = LayerMask::All();
  int order = 0;
  /// The colour behind everything; without one, the sky. A screen camera with a transparent one draws over the last.
  std::optional<Color> background;
  std::shared_ptr<RenderTarget> target;
};

}  // namespace Engine
