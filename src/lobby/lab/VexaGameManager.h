#pragma once

#include "battle/Forward.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Dropdown;
}

/// The scene "ModelViewer": sliders turn a figure and move the camera, and two lists fire its animator's triggers.
class VexaGameManager final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<VexaGameManager>& field);

  void PlayAction();
  void PlayLoop();

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  void Fire(const Engine::Dropdown& triggers);

  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Object> cam, product;
  Engine::Ref<Engine::Slider> rotate, zoom;
  Engine::Ref<Engine::Dropdown> actions, loops;
  Engine::Ref<Engine::Button> play;
  float rotationSpeed = 1;
  Engine::Vec3 originalCamPosition{0};
};
