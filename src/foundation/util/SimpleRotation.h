#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Korvel::Util {

/// Spins its object at steady speeds about the chosen axes.
class SimpleRotation final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<SimpleRotation>& field);

  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  bool _x = false, _y = false, _z = false;
  float _speedX = 0, _speedY = 0, _speedZ = 0;  // degrees a second

  bool _enableRot = false;
  Engine::Vec3 _rot{0};
};

}  // namespace Korvel::Util
