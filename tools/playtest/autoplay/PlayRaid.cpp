/*
 * Steps through a boss raid by the battle's phase: backs out of the lobby, taps through the fight,
 * then presses the continue button for the result.
 */
#include "battle/flow/BattleManager.h"
#include "playtest/autoplay/Autoplayer.h"

using namespace Quorbit;

namespace Playtest {
namespace {

constexpr double TAP_INTERVAL = 0.135;  // With the tap itself, a brisk six a second.

bool Strike(Driver& driver) {
  // Without the prompt nothing is tapped and no time passes.
  if (!IsVisible("TMP_TapFast")) return false;
  driver.Tap("TMP_TapFast");
  driver.Wait(TAP_INTERVAL);
  return true;
}

}  // namespace

bool PlayRaid(Autoplayer& player) {
  using enum E_GamePhase;
  switch (Battle().phase) {
    case LOBBY:
      // The top view's button is tried only if the map's cannot be tapped.
      return player.TryTap("BossRaidMenuView/CLS_BossMap/BTN_Back") ||
             player.TryTap("BossRaidMenuView/CLS_TopView/BTN_Back");
    case BS_ENDGAME_FIGHT: return Strike(player.driver);
    case BS_VICTORY: return player.TryTap("BTN_Continue_Success");
    case BS_DEFEAT: return player.TryTap("BTN_Continue_Defeat");
    default: return false;
  }
}

}  // namespace Playtest
