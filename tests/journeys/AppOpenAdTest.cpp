/*
 * Starts the game for a player already at stage 2 and checks that an ad pauses it until the viewer
 * lets go, and that an ad that fails to come causes no pause.
 */
#include "engine/host/Host.h"
#include "support/game/GameTest.h"

using Mode = Playtest::AdViewer::Mode;

namespace {

using AppOpenAdJourney = GameTest;

TEST_F(AppOpenAdJourney, GreetsAReturningPlayerUntilTheViewerClosesIt) {
  SeedUser({{"stage", 2}});
  Play([](Driver& game) {
    game.SetAds(Mode::hold);
    game.Until("widget", "AdCard");
    // The pause must not end by itself.
    game.Wait(5);
    EXPECT_TRUE(Engine::Host::IsPaused());

    game.SetAds(Mode::earn);
    game.Wait(0.5);
    EXPECT_FALSE(Engine::Host::IsPaused());
  });
}

TEST_F(AppOpenAdJourney, AFailingNetworkDoesNotHoldTheGameUp) {
  SeedUser({{"stage", 2}});
  for (const Mode mode : {Mode::nofill, Mode::fail}) {
    Play([mode](Driver& game) {
      game.SetAds(mode);
      game.Until("loaded", "true", 10);
      EXPECT_FALSE(game.WaitFor(Engine::Host::IsPaused, 2));
    });
  }
}

}  // namespace
