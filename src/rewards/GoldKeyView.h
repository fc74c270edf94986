#pragma once

#include <functional>

#include "app/statics/ItemRows.h"
#include "battle/Facades.h"
#include "battle/Forward.h"
#include "engine/scene/Object.h"

namespace Quorbit::GoldKeyReward::UI {

// STAND-IN: the least that the battle needs.
class GoldKeyView final : public Engine::Component {
 public:
  void Init(std::function<void()> /*onHideCallback*/) {}
};

}  // namespace Quorbit::GoldKeyReward::UI
