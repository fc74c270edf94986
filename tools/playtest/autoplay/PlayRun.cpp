/*
 * Steers the hero in slices of half a second while the run lasts, and answers the bonus wave's
 * popup, which suspends the steering.
 */
#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "battle/ui/BattleUIManager.h"
#include "playtest/autoplay/Autoplayer.h"

using namespace Engine;
using namespace Quorbit;

namespace Playtest {
namespace {

/// Seconds between two looks at the HUD, which the other handlers watch.
constexpr double GLANCE_INTERVAL = 0.5;

bool IsHeroRunning() {
  // The battle is read only after the check that it exists.
  return BattleManager::Exists() && Battle().phase == E_GamePhase::RUNNING && Battle().player->isAlive() &&
         !BattleUIManager::Shared()->IsBonusWavePopupOn();
}

}  // namespace

bool PlayBonusPopup(Autoplayer& player) {
  return BattleUIManager::Shared()->IsBonusWavePopupOn() &&
         player.TryTapOffer("AMT_BonusPopup/BTN_Ad", "AMT_BonusPopup/BTN_NoThanks");
}

bool PlayRun(Autoplayer& player) {
  if (!IsHeroRunning()) {
    // Lifts the finger that steering has left down before other handlers get their turn.
    if (Input::PointerHeld()) player.driver.Release();
    return false;
  }
  // Both conditions are tested before each frame, so a death or a popup ends the slice early.
  for (const double end = player.driver.Clock() + GLANCE_INTERVAL; player.driver.Clock() < end && IsHeroRunning();) {
    player.plan.steers ? player.steering.Steer(player.driver) : player.driver.Step();
  }
  return true;
}

}  // namespace Playtest
