#include "foundation/util/SimpleMouseInput.h"

#include <utility>

#include "engine/input/Input.h"

using namespace Engine;

namespace Korvel::Util {

void SimpleMouseInput::Init(Handler onMouseDown, Handler onMouseMove, Handler onMouseUp) {
  _onMouseDown = std::move(onMouseDown);
  _onMouseMove = std::move(onMouseMove);
  _onMouseUp = std::move(onMouseUp);
  _isPressed = false;
}

void SimpleMouseInput::Update() {
  if (!_isPressed && !Input::PointerDown()) return;
  const bool wasPressed = std::exchange(_isPressed, !_isPressed || Input::PointerHeld());
  _lastMousePosition = {Input::PointerPosition(), 0};

  const Handler& handler = !wasPressed ? _onMouseDown : _isPressed ? _onMouseMove : _onMouseUp;
  if (handler) handler(_lastMousePosition);
}

}  // namespace Korvel::Util
