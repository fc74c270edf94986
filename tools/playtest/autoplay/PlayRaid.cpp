#include "battle/flow/BattleManager.h"
#include "playtest/autoplay/Autoplayer.h"

using namespace Quorbit;

namespace Playtest {
namespace {

constexpr double TAP_INTERVAL = 1.0 / 6;  // A brisk thumb.

}  // namespace

bool PlayRaid(Autoplayer& player) {
  if (Battle().phase != E_GamePhase::BS_ENDGAME_FIGHT) {
    return player.TryTap("BTN_Continue_Success") || player.TryTap("BTN_Continue_Defeat");
  }
  player.driver.TapAt(player.driver.ScreenCenter());
  player.driver.Wait(TAP_INTERVAL);
  return true;
}

}  // namespace Playtest
