#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "playtest/autoplay/Route.h"

namespace Quorbit {
class Player;
}

namespace Playtest {

class Driver;

/// The finger of a player who steers well.
class Steering {
 public:
  /// Plays one frame of a run.
  void Steer(Driver& driver);

 private:
  void Replan(const Quorbit::Player& hero, double now);

  Survey _survey;
  std::unique_ptr<Route> _route;
  Engine::Ref<const Quorbit::Player> _hero;  // The one that the route is for.
  float _plannedAtZ = 0, _lastZ = 0;
  double _plannedAt = 0;
  float _fingerX = 0;  // pixels
};

}  // namespace Playtest
