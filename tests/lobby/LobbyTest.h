#pragma once

#include <string>

#include "support/game/GameTest.h"

/// The whole game, played in the lobby by a player whom no unasked ad interrupts.
class LobbyTest : public GameTest {
 protected:
  using Ads = Playtest::AdViewer::Mode;

  /// Long enough for a video to be watched, closed and answered.
  static constexpr double VIDEO_SECONDS = 5;

  /// Every stage has the first one's track: what lies ahead of the hero is no concern of the lobby.
  LobbyTest() {
    for (int wave = 2; wave <= 20; ++wave) {
      AddContent("Prefabs/EnemyWave/Wave_" + std::to_string(wave) + ".yaml", "from: Prefabs/EnemyWave/Wave_1");
    }
  }

  void SeedPlayer(int stage, int coins = 0) { SeedUser({{"stage", stage}, {"coin", coins}, {"no_ads", true}}); }

  /// One launch, from the moment the lobby has settled.
  Engine::Node InLobby(const std::function<void(Driver&)>& script) {
    return Play([&script](Driver& game) {
      game.Until("loaded", "true");
      game.Wait(0.5);
      script(game);
    });
  }

  /// Taps a button as fast as a finger can, watches or skips the video that follows, and waits for its answer.
  static void Watch(Driver& game, std::string_view button, Ads viewer = Ads::earn) {
    game.SetAds(viewer);
    Hammer(game, button);
    game.Wait(VIDEO_SECONDS);
  }

  static void Hammer(Driver& game, std::string_view button) {
    const auto widget = Playtest::FindWidget(button);
    ASSERT_TRUE(widget) << button;
    for (int taps = 0; taps < 3; ++taps) game.TapAt(widget->Center());
  }

  static std::string TextOf(std::string_view name) {
    const auto widget = Playtest::FindWidget(name);
    return widget ? widget->text : "(not visible)";
  }

  static int Coins(const Driver& game) { return game.State()["coins"].Int(); }

  /// Whether a touch on the hero starts the run.
  static bool StartsRun(Driver& game) {
    game.Tap("FullScreenView/GameStartScreen");
    return game.State()["phase"].ToText() == "RUNNING";
  }
};
