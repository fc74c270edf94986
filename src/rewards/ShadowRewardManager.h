#pragma once

#include <optional>

#include "app/statics/ItemRows.h"
#include "battle/Facades.h"
#include "battle/Forward.h"
#include "engine/scene/Object.h"

namespace Quorbit::ShadowReward {

// STAND-IN: the least that the battle needs.
class ShadowRewardManager {
 public:
  static ShadowRewardManager& Instance() {
    static ShadowRewardManager instance;
    return instance;
  }
  bool HasAnyShadowReward() const { return false; }

  struct ShadowRewardInfo {
    int Value = 0;
    int MaxValue = 0;
  };
  std::optional<ShadowRewardInfo> TryGetShadowRewardInfo(Korvel::Statics::EShopMainCategory, int) const { return {}; }
};

}  // namespace Quorbit::ShadowReward
