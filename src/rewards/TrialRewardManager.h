#pragma once

#include <functional>

#include "app/statics/ItemRows.h"
#include "battle/Facades.h"
#include "battle/Forward.h"
#include "engine/scene/Object.h"

namespace Quorbit::TrialReward {

// STAND-IN: the least that the battle needs.
class TrialRewardManager {
 public:
  static TrialRewardManager& Instance() {
    static TrialRewardManager instance;
    return instance;
  }
  bool IsRewardStage(int) const { return false; }
  const Korvel::Statics::ShopItem* TryGetSelectedReward(int) { return nullptr; }
  bool TryShowRewardSkin(int, Ingame::ShadowRewardSkinRoot*) { return false; }
  bool IsRewardCollected() const { return false; }
  void CollectIngameItem() {}
  void ClearReward() {}
};

}  // namespace Quorbit::TrialReward
