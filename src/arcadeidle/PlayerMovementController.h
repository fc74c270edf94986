#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Body;
}

namespace Quorbit::ArcadeIdle {

/// Walks the character's body over the town's ground as the joystick says, and otherwise holds it still.
class PlayerMovementController final : public Engine::Component {
 public:
  /// Each from -1 to 1.
  void UpdateInputData(float horizontalInputValue, float verticalInputValue) {
    _inputValues = {horizontalInputValue, verticalInputValue};
  }
  void SetMovementAvailable(bool isAvailable) { _isReadyToMove = isAvailable; }

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  Engine::Vec3 Heading() const { return {_inputValues.x, 0, _inputValues.y}; }
  void MovePlayer();
  void RotatePlayer();
  void StopPlayer();

  Engine::Ref<Engine::Body> rb;
  Engine::Vec2 _inputValues{0};
  bool _isReadyToMove = false;
};

}  // namespace Quorbit::ArcadeIdle
