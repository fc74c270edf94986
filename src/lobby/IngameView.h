#pragma once

#include <functional>

#include "app/statics/ItemRows.h"
#include "battle/Facades.h"
#include "battle/Forward.h"
#include "engine/scene/Object.h"

namespace Quorbit::Lobby::UI {

// STAND-IN: the least that the battle needs.
class IngameView final : public Engine::Component {
 public:
  void InitLevelPraise() {}
  void UpdateLevelPraise() {}
  void ShowSpecialPraise() {}
  void ShowStartBoost(std::function<void()>) {}
  void HideStartBoost() {}
  void HideStartBoost_Immediately() {}
  void ShowTutoMoveUI() {}
  void HideTutoMoveUI() {}
  void SetVisibleStartBoostDurationGauge(bool) {}
  void SetStartBoostDurationNormal(float) {}
  void SetVisibleTicketHud(bool) {}
  void ShowGoldKey() {}
};

}  // namespace Quorbit::Lobby::UI
