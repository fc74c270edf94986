#pragma once

#include <functional>

#include "engine/ui/Control.h"

namespace Quorbit::Lobby::UI {

/// Answers the moment a finger goes down in its rectangle, so that the same touch can go on to steer.
class GameStartScreen final : public Engine::Control {
 public:
  void Init(std::function<void()> onPointerDown) { _onPointerDown = std::move(onPointerDown); }

  void OnPointerDown(const Engine::PointerEvent&) override {
    if (_onPointerDown) _onPointerDown();
  }

 private:
  std::function<void()> _onPointerDown;
};

}  // namespace Quorbit::Lobby::UI
