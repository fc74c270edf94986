/*
 * Spends the town's gold on buildings, then moves on to the next level. It acts only in the
 * Movement state, and first lifts the finger and closes the options. A plan that watches videos
 * also visits the treasure box, before any building.
 */
#include "arcadeidle/AI_Foothold.h"
#include "arcadeidle/ArcadeIdleManager.h"
#include "arcadeidle/Building.h"
#include "arcadeidle/StackPlace.h"
#include "arcadeidle/TreasureBox.h"
#include "playtest/autoplay/Autoplayer.h"
#include "playtest/autoplay/TownWalk.h"

using namespace Engine;
using namespace Quorbit::ArcadeIdle;

namespace Playtest {
namespace {

constexpr double PATIENCE = 10;

int Gold() { return Town().StackPlace().StackCount(); }

/// The first one whose foothold is there, if there is gold to spend.
const Building* NextToBuild() {
  for (const Building* building : Town().ArcadeLayer()->GetAllInChildren<Building>()) {
    if (Gold() > 0 && !building->IsCompletedLevel() && building->Foothold().IsLive()) return building;
  }
  return nullptr;
}

void Build(Driver& driver, const Building& building) {
  WalkTo(driver, building.Foothold().Owner().Position());
  // The character stays on the foothold until the gold is gone or the level is complete.
  // NextToBuild then gives null or a different building, so the loop in PlayTown cannot stick on
  // this one.
  if (!driver.WaitFor([&building] { return Gold() == 0 || building.IsCompletedLevel(); }, PATIENCE))
    throw Failure("a building takes no gold");
  driver.Wait(1);
}

void OpenTreasureBox(Autoplayer& player) {
  const auto* box = Town().ArcadeLayer()->GetInChildren<TreasureBox>();
  if (!box) return;
  WalkTo(player.driver, box->Owner().GetInChildren<AI_Foothold>()->Owner().Position());
  player.driver.Wait(0.5);
  if (!player.TryTap("Offer/Balloon/BTN_Get")) return;
  // Without this first wait, the second could succeed at once, while the state is still the old
  // Movement. Running out of time in either is not a failure.
  player.driver.WaitFor([] { return Town().IsIn(GameStates::Stack); }, PATIENCE);
  player.driver.WaitFor([] { return Town().IsIn(GameStates::Movement); }, PATIENCE);
}

}  // namespace

bool PlayTown(Autoplayer& player) {
  if (!Town().IsIn(GameStates::Movement)) return false;
  if (Input::PointerHeld()) player.driver.Release();
  if (player.CloseOptions()) return true;  // They cover the joystick.
  if (player.plan.watchesVideos) OpenTreasureBox(player);
  while (const Building* building = NextToBuild()) Build(player.driver, *building);
  return player.TryTap("ArcadeTopView/BTN_NextLevel");
}

}  // namespace Playtest
