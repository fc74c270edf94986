#pragma once

#include <string>

#include "support/game/GameTest.h"

/// The whole game, played in the lobby by a player whom no unasked ad interrupts.
class LobbyTest : public GameTest {
 protected:
  using Ads = Playtest::AdViewer::Mode;

  /// Long enough for a video to be watched, closed and answered.
  static constexpr double VIDEO_SECONDS = 5;

  void SeedPlayer(int stage, int coins = 0) { SeedUser({{"stage", stage}, {"coin", coins}, {"no_ads", true}}); }

  /// One launch, from the moment the lobby has settled.
  Engine::Node InLobby(const std::function<void(Driver&)>& script) {
    return Play([&script](Driver& game) {
      game.Until("loaded", "true");
      game.Wait(0.5);
      script(game);
    });
  }

  /// Hammers a button, watches or skips the video that follows, and waits for its answer.
  static void Watch(Driver& game, std::string_view button, Ads viewer = Ads::earn) {
    game.SetAds(viewer);
    Hammer(game, button);
    game.Wait(VIDEO_SECONDS);
  }

  /// Presses where the button is, faster than any finger.
  static void Hammer(Driver& game, std::string_view button) {
    const auto widget = Playtest::FindWidget(button);
    ASSERT_TRUE(widget) << button;
    for (int taps = 0; taps < 8; ++taps) game.TapAt(widget->Center());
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
