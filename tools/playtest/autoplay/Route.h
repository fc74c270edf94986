#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "playtest/autoplay/Survey.h"

namespace Playtest {

/// Finds the best line over the track ahead: a search over a grid of rows and lanes, in which each line carries the
/// level that it has gathered so far. Dangers are costs and not bans, so there is always a least bad line.
class Route {
 public:
  /// `middleX` is the middle of the track.
  explicit Route(float middleX) : _middleX(middleX) {}

  /// A character that is not on the ground may reach things at any height.
  void Plan(Engine::Vec3 start, int level, bool isAirborne, std::span<const Sighting> sightings);
  /// Where the line is at that depth.
  float XAt(float z) const;
  float MiddleX() const { return _middleX; }

 private:
  static constexpr float ROW_LENGTH = 1.25f, LANE_WIDTH = 0.5f;
  static constexpr int ROWS = static_cast<int>(Survey::RANGE / ROW_LENGTH);
  static constexpr int LANES = static_cast<int>(2 * Survey::HALF_WIDTH / LANE_WIDTH) + 1;
  /// How many lanes a finger crosses in one row.
  static constexpr int SWERVE = 2;

  using Heights = std::array<std::optional<float>, LANES>;
  struct Place {
    int row = 0, lane = 0;
  };
  /// The best line to one place.
  struct Arrival {
    std::optional<float> score;
    int level = 0;
    float height = 0;
    Place from;
  };

  float ZOf(int row) const { return static_cast<float>(_firstRow + row) * ROW_LENGTH; }
  int RowAt(float z) const;
  float XOf(int lane) const { return _middleX - Survey::HALF_WIDTH + static_cast<float>(lane) * LANE_WIDTH; }
  const Heights& GroundOf(int row);
  void SortIntoRows(std::span<const Sighting> sightings);
  void Leave(Place place, const Heights& ground);
  /// Books what is at a place; gives the row at which a pad there sets the character down.
  std::optional<int> Touch(Place place, Arrival& arrival) const;
  void Offer(Place place, const Arrival& arrival);
  void TraceBack();

  float _middleX;
  std::map<int, Heights> _ground;  // By row of the whole track: it does not change.
  Engine::Vec3 _start{0};
  bool _isAirborne = false;
  int _firstRow = 0;
  std::array<std::vector<const Sighting*>, ROWS> _sightings;
  std::array<std::array<Arrival, LANES>, ROWS> _arrivals;
  std::vector<Engine::Vec2> _line;  // z and x, from the far end to the start.
};

}  // namespace Playtest
