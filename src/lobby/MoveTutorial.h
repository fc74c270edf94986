#pragma once

#include "battle/Forward.h"
#include "engine/scene/Component.h"

namespace Quorbit::Lobby::UI {

/// The widgets of the hand that shows how to steer.
struct MoveTutorial {
  static void Describe(Engine::Fields<MoveTutorial>& field);

  Engine::Ref<Engine::Object> GO_Self;
  Engine::Ref<Engine::Rect> RTF_Self;
  Engine::Ref<Engine::Animator> AMT_tutorial;
};

}  // namespace Quorbit::Lobby::UI
