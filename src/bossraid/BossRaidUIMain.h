#pragma once

#include <functional>

#include "app/statics/ItemRows.h"
#include "battle/Facades.h"
#include "battle/Forward.h"
#include "battle/flow/BattleManager.h"
#include "engine/scene/Object.h"
#include "lobby/LobbyUIMain.h"

namespace Quorbit::Lobby::UI::BossRaid {

// STAND-IN: the least that the battle needs.
class BossRaidUIMain final : public Engine::Component {
 public:
  void Init() {}
  void ShowBossRaidPopup(int /*stageIndex*/) { Battle().UIMain().SetVisibleLobbyUI(true); }
  void ShowBossHP() {}
  void ShowBossRaidView_Immediately(const std::string&) {}
  void ShowResultView_Boss(bool) {}
  void Start_BossFight() {}
  void Start_FinishSelect() {}
  void Start_Finish() {}
};

}  // namespace Quorbit::Lobby::UI::BossRaid
