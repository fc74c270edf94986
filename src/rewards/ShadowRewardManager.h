#pragma once

#include <functional>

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
};

}  // namespace Quorbit::ShadowReward
