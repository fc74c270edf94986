#pragma once

#include <functional>

#include "app/statics/ItemRows.h"
#include "battle/Facades.h"
#include "battle/Forward.h"
#include "engine/scene/Object.h"

namespace Quorbit::ArcadeIdle {

// STAND-IN: the least that the battle needs.
class StackPlace final : public Engine::Component {};

}  // namespace Quorbit::ArcadeIdle
