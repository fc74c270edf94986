/*
 * Registers the component types of the boss raid with the engine in a single call, from the main
 * screen down to the damage effect, with the map element's left and right forms named beside it.
 */
#include "bossraid/Register.h"

#include "bossraid/BossBuffGuage.h"
#include "bossraid/BossRaidDMGFX.h"
#include "bossraid/BossRaidEndGameView.h"
#include "bossraid/BossRaidMenuView.h"
#include "bossraid/BossRaidUIMain.h"
#include "bossraid/ResultView_Boss.h"
#include "engine/resources/Registry.h"

namespace Quorbit {

void RegisterBossRaid() {
  using namespace Lobby::UI::BossRaid;
  Engine::Register<BossBuffGuage>();
  Engine::Register<BossMapElement, BossMapElementLeft, BossMapElementRight>();
  Engine::Register<BossRaidDMGFX>();
  Engine::Register<BossRaidEndGameView>();
  Engine::Register<BossRaidMenuView>();
  Engine::Register<BossRaidUIMain>();
  Engine::Register<ResultView_Boss>();
}

}  // namespace Quorbit
