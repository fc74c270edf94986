#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Collider;
}

namespace Playtest {

/// Something on the track, where it will be when the character gets there, and what touching it is worth.
struct Sighting {
  Engine::Vec3 center{0}, reach{0};  // Its box.
  float worth = 0;                   // In levels; negative for what hurts.
  int levelsWon = 0;
  int levelNeeded = 0;            // A weaker character is hurt instead.
  std::optional<float> landingZ;  // Of a pad or a rail: where its move ends.
};

/// Reads the track ahead of the character, as far as a player could see it.
class Survey {
 public:
  static constexpr float RANGE = 120;
  static constexpr float HALF_WIDTH = 9;

  /// `seconds` have passed since the last look; from the two it tells what moves.
  const std::vector<Sighting>& Look(float seconds);

 private:
  void Add(const Engine::Collider& collider, Engine::Vec3 velocity);

  std::vector<Sighting> _sightings;
  std::unordered_map<const Engine::Collider*, Engine::Vec3> _lastPlaces;
};

}  // namespace Playtest
