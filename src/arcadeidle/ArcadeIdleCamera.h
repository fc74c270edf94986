#pragma once

#include "engine/scene/Object.h"

namespace Quorbit::ArcadeIdle {

/// Takes the scene's camera from the battle's rig when the town opens, and follows the character from above for as long
/// as the scene lasts.
class ArcadeIdleCamera final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<ArcadeIdleCamera>& field);

  /// Also hides what is left of the run.
  void Init();

 private:
  /// In every frame, not in the physics step: the character is shown between steps.
  void OnAfterUpdate() override;

  bool isIdle = false;
  Engine::Ref<Engine::Object> target;
  Engine::Vec3 offset{0};    // y is the camera's height in the world, z its distance from the target; x is not used.
  Engine::Vec3 rotation{0};  // degrees
};

}  // namespace Quorbit::ArcadeIdle
