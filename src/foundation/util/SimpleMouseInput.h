#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace Korvel::Util {

/// Turns the pointer's press, hold and release into three callbacks, in the frames in which its owner polls it.
class SimpleMouseInput {
 public:
  /// Takes the pointer's position in pixels from the bottom left, with z = 0. May be empty.
  using Handler = std::function<void(Engine::Vec3)>;

  /// `onMouseMove` runs in every frame of a hold but the first, whether the pointer moves or not.
  void Init(Handler onMouseDown, Handler onMouseMove, Handler onMouseUp);
  void Update();
  /// Forgets the press without a callback: nothing more happens until the next one.
  void ReleaseMouse() { _isPressed = false; }

  bool IsPressed() const { return _isPressed; }
  void SetIsPressed(bool isPressed) { _isPressed = isPressed; }
  /// Where the pointer was at the last callback.
  Engine::Vec3 LastMousePosition() const { return _lastMousePosition; }
  void SetLastMousePosition(Engine::Vec3 position) { _lastMousePosition = position; }

 private:
  Handler _onMouseDown, _onMouseMove, _onMouseUp;
  bool _isPressed = false;
  Engine::Vec3 _lastMousePosition{0};
};

}  // namespace Korvel::Util
