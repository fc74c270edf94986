#pragma once

#include <optional>
#include <string>

#include "engine/core/Node.h"

namespace Playtest {

class Driver;

struct AutoplayPlan {
  /// Stop when this many runs have ended and the lobby is back.
  int stages = 1;
  /// The name of a game phase at which to stop sooner, or empty.
  std::string untilPhase;
  /// Stop sooner, once a run has come this share of the way to its finish line.
  std::optional<float> untilShare;
  bool steers = true;
  bool watchesVideos = false;
};

/// Plays with the pointer alone, through every screen, buying upgrades. Gives a list of the runs that ended, each with
/// its stage, outcome, level, coins and seconds. Throws `Failure` when the game is stuck.
Engine::Node Autoplay(Driver& driver, const AutoplayPlan& plan = {});

}  // namespace Playtest
