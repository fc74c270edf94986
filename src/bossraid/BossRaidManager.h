#pragma once

#include <functional>

#include "app/statics/ItemRows.h"
#include "battle/Facades.h"
#include "battle/Forward.h"
#include "engine/scene/Object.h"

namespace Quorbit::Lobby::UI::BossRaid {

// STAND-IN: the least that the battle needs.
class BossRaidManager {
 public:
  static bool IsBossStage() { return !BossStage_BossName.empty(); }
  static inline std::string BossStage_BossName, OpeningBossRaidUI_BossName;
  static inline int BossStage_BossStageNum = 0;
};

}  // namespace Quorbit::Lobby::UI::BossRaid
