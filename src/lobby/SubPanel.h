#pragma once

#include "battle/Forward.h"
#include "engine/scene/Object.h"

namespace Quorbit::Lobby::UI {

/// What every `CLS_` record of a view holds: its own object and rectangle.
struct SubPanel {
  static void Describe(Engine::Fields<SubPanel>& field);

  Engine::Ref<Engine::Object> GO_Self;
  Engine::Ref<Engine::Rect> RTF_Self;
};

}  // namespace Quorbit::Lobby::UI
