#pragma once

#include <functional>

#include "app/statics/ItemRows.h"
#include "battle/Facades.h"
#include "battle/Forward.h"
#include "engine/scene/Object.h"

namespace Quorbit::Common {
class IShopModel;
}

namespace Quorbit::ShadowReward::UI {

// STAND-IN: the least that the battle needs.
class ShadowRewardView final : public Engine::Component {
 public:
  bool TryShow(std::function<void()>, std::function<Common::IShopModel*(Korvel::Statics::EShopMainCategory, int)>) {
    return false;
  }
};

}  // namespace Quorbit::ShadowReward::UI
