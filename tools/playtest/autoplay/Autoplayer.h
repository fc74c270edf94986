#pragma once

#include <string_view>

#include "playtest/Autoplay.h"
#include "playtest/Driver.h"
#include "playtest/autoplay/Steering.h"

namespace Playtest {

/// What the handlers play with.
struct Autoplayer {
  /// Taps the button if it is in sight, enabled and not covered, and gives the screen a moment to answer.
  bool TryTap(std::string_view name);
  /// Taps `video` when the plan watches videos and it can be tapped, and otherwise `decline`.
  bool TryTapOffer(std::string_view video, std::string_view decline) {
    return (plan.watchesVideos && TryTap(video)) || TryTap(decline);
  }
  /// Closes the language list, or else the options, when they are open.
  bool CloseOptions();

  Driver& driver;
  const AutoplayPlan& plan;
  Steering steering{};
};

// One handler for each feature, each in a file of its own and listed in Autoplay.cpp. A handler looks at the screen
// and either plays at least a frame, or gives false to let the next one look. It may play for as long as it likes: the
// plan's end, or the game being stuck, unwinds it from within any frame.

bool PlayBonusPopup(Autoplayer& player);
/// Revive, the wait after it, and skipping a stage.
bool PlayFallOffers(Autoplayer& player);
bool PlayResult(Autoplayer& player);
/// Buys what the coins allow, and leaves.
bool PlayShop(Autoplayer& player);

/// Takes the gifts, buys upgrades and starts the run.
bool PlayLobby(Autoplayer& player);
/// The chests, the trial offer and the silhouette.
bool PlayRewards(Autoplayer& player);

/// The tap fight and its result. It starts no raid itself, and leaves the raid menu when that is open.
bool PlayRaid(Autoplayer& player);

/// Spends all the gold on buildings, and leaves.
bool PlayTown(Autoplayer& player);

bool PlayRun(Autoplayer& player);

}  // namespace Playtest
