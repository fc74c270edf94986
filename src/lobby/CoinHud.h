#pragma once

#include <functional>

#include "app/statics/ItemRows.h"
#include "battle/Facades.h"
#include "battle/Forward.h"
#include "engine/scene/Object.h"

// STAND-IN: the least that the battle needs.
class CoinHud final : public Engine::Component {
 public:
  void SetSpreadCenter_WorldPosition_WithoutZ(Engine::Vec3) {}
  bool UseImmediatelyRefresh() const { return true; }
  void SetUseImmediatelyRefresh(bool) {}
};
