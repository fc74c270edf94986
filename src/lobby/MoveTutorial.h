#pragma once

#include "lobby/SubPanel.h"

namespace Quorbit::Lobby::UI {

/// The widgets of the hand that shows how to steer.
struct MoveTutorial : SubPanel {
  static void Describe(Engine::Fields<MoveTutorial>& field);

  Engine::Ref<Engine::Animator> AMT_tutorial;
};

}  // namespace Quorbit::Lobby::UI
