#pragma once

#include <functional>

#include "app/statics/ItemRows.h"
#include "battle/Facades.h"
#include "battle/Forward.h"
#include "engine/scene/Object.h"

namespace Quorbit::Common {
class IShopModel;
}

namespace Quorbit::Ingame {

// STAND-IN: the least that the battle needs.
class ShadowRewardSkinRoot final : public Engine::Component {
 public:
  Common::IShopModel* TryShow(Korvel::Statics::EShopMainCategory, int) { return nullptr; }
  void Hide() {}
};

}  // namespace Quorbit::Ingame
