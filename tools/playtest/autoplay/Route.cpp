/*
 * Plans a line by dynamic programming over rows and lanes. Plan sorts the sightings into rows,
 * seeds the start, then goes through the rows in order: Leave carries each reached place forward,
 * Touch books what it meets there, and Offer keeps the best arrival. TraceBack turns the winning
 * chain into the points that XAt interpolates, so Plan has to come before XAt.
 */
#include "playtest/autoplay/Route.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

using namespace Engine;

namespace Playtest {
namespace {

constexpr float HERO_RADIUS = 0.85f, HERO_HEIGHT = 3.2f;
/// A line keeps this much further from a danger than it must, and this much nearer to a prize.
constexpr float MARGIN = 0.3f;
constexpr float HIGHEST_STEP = 1.2f;
constexpr float SKY = 14, DEPTH = 30;

// In levels, for each row.
constexpr float NO_GROUND_COST = 300, EDGE_COST = 0.15f, TOO_STRONG_COST = 30, LANE_CHANGE_COST = 0.01f;

}  // namespace

// Rows count from the start's row. With a start at z = 10, _firstRow is 8, so z = 26 gives 20 - 8
// = row 12.
int Route::RowAt(float z) const { return FloorToInt(z / ROW_LENGTH) - _firstRow; }

const Route::Heights& Route::GroundOf(int row) {
  // Keyed by the absolute row, so the heights survive a new plan with another first row, and each
  // row is cast only once.
  const auto [entry, isNew] = _ground.try_emplace(_firstRow + row);
  for (int lane = 0; isNew && lane < LANES; ++lane) {
    const Vec3 above{XOf(lane), _start.y + SKY, ZOf(row)};
    const auto hit = Physics::CastBox(above, {0.05f, 0.05f, 0.4f}, -UP, SKY + DEPTH, LayerMask::Named("Ground"));
    // A lane without a hit stays empty, which means no ground. The cast reaches from 14 above the
    // start to 30 below it.
    if (hit) entry->second[lane] = above.y - hit->distance;
  }
  return entry->second;
}

void Route::SortIntoRows(std::span<const Sighting> sightings) {
  for (auto& row : _sightings) row.clear();
  for (const Sighting& thing : sightings) {
    // Row 0 is the start itself, so nothing is booked there. With _firstRow 0, a thing at z = 20
    // with a reach of 1 covers rows 14 to 18, one spare row included.
    const int first = std::max(RowAt(thing.center.z - thing.reach.z - HERO_RADIUS), 1);
    const int last = std::min(RowAt(thing.center.z + thing.reach.z + HERO_RADIUS) + 1, ROWS - 1);
    // These point into the caller's sightings, which must therefore stay alive and unmoved until
    // Plan is done.
    for (int row = first; row <= last; ++row) _sightings[row].push_back(&thing);
  }
}

void Route::Plan(Vec3 start, int level, bool isAirborne, std::span<const Sighting> sightings) {
  _start = start;
  _isAirborne = isAirborne;
  _firstRow = FloorToInt(start.z / ROW_LENGTH);
  SortIntoRows(sightings);
  for (auto& row : _arrivals) row.fill({});
  const int lane = std::clamp(RoundToInt((start.x - XOf(0)) / LANE_WIDTH), 0, LANES - 1);
  // Only this place begins with a score. An airborne start is raised by SKY, so that ground well
  // above the character can still carry it.
  _arrivals[0][lane] = {.score = 0, .level = level, .height = isAirborne ? start.y + SKY : start.y};

  // Arrivals are offered only to later rows, so a row is final by the time it is left.
  for (int row = 0; row + 1 < ROWS; ++row) {
    const Heights& ground = GroundOf(row + 1);
    for (int from = 0; from < LANES; ++from) {
      if (_arrivals[row][from].score) Leave({row, from}, ground);
    }
  }
  TraceBack();
}

void Route::Leave(Place place, const Heights& ground) {
  Arrival here = _arrivals[place.row][place.lane];
  here.from = place;
  if (const auto landing = Touch(place, here)) {
    here.height += SKY;
    // At least one row further on, so that the search always advances, and at most the last row.
    const int row = std::clamp(*landing, place.row + 1, ROWS - 1);
    // The character may come down in any lane at no cost; the added height lets the next step
    // accept whatever ground is there.
    for (int lane = 0; lane < LANES; ++lane) Offer({row, lane}, here);
    return;
  }

  const auto carries = [&](int lane) {
    // Only a step up is limited; a drop of any depth is accepted.
    return lane >= 0 && lane < LANES && ground[lane] && *ground[lane] < here.height + HIGHEST_STEP;
  };
  for (int lane = std::max(place.lane - SWERVE, 0); lane <= std::min(place.lane + SWERVE, LANES - 1); ++lane) {
    Arrival next = here;
    const int shift = lane - place.lane;
    *next.score -= LANE_CHANGE_COST * static_cast<float>(shift * shift);
    if (carries(lane)) {
      next.height = *ground[lane];
      // Lanes outside the grid do not carry, so the outermost lanes pay this too.
      if (!carries(lane - 1) || !carries(lane + 1)) *next.score -= EDGE_COST;
    } else {
      *next.score -= NO_GROUND_COST;
    }
    Offer({place.row + 1, lane}, next);
  }
}

std::optional<int> Route::Touch(Place place, Arrival& arrival) const {
  std::optional<int> landing;
  for (const Sighting* thing : _sightings[place.row]) {
    // Negative when the bodies overlap. For a thing at x = 2 with a reach of 1, seen from a lane
    // at x = 0, the gap is 0.15: close enough for a danger, not for a prize.
    const float gap = std::abs(thing->center.x - XOf(place.lane)) - thing->reach.x - HERO_RADIUS;
    if (gap > MARGIN) continue;
    const float rise = std::abs(thing->center.y - arrival.height - HERO_HEIGHT / 2);
    if (!_isAirborne && rise > thing->reach.y + HERO_HEIGHT / 2) continue;

    // Dangers are charged in each row they cover, but prizes count only in the row of their
    // center, so that they are won once.
    if (thing->levelNeeded > arrival.level) {
      *arrival.score -= TOO_STRONG_COST;
    } else if (thing->worth < 0) {
      *arrival.score += thing->worth;
    } else if (gap < -MARGIN && place.row == RowAt(thing->center.z)) {
      *arrival.score += thing->worth;
      arrival.level = SaturatingAdd(arrival.level, thing->levelsWon);
      if (thing->landingZ) landing = RowAt(*thing->landingZ);
    }
  }
  return landing;
}

void Route::Offer(Place place, const Arrival& arrival) {
  Arrival& best = _arrivals[place.row][place.lane];
  // An empty score compares below any number, so the first arrival always gets in; on a tie the
  // earlier one stays.
  if (arrival.score > best.score) best = arrival;
}

void Route::TraceBack() {
  const auto& last = _arrivals.back();
  Place place{ROWS - 1, static_cast<int>(std::ranges::max_element(last, {}, &Arrival::score) - last.begin())};
  _line.clear();
  // The links may skip rows where a pad threw the character. The real start replaces the grid
  // point of row 0.
  for (; place.row > 0; place = _arrivals[place.row][place.lane].from)
    _line.emplace_back(ZOf(place.row), XOf(place.lane));
  _line.emplace_back(_start.z, _start.x);
}

float Route::XAt(float z) const {
  // The points hold z in x and run from far to near. Between (10, 0) and (11.25, 0.5), z = 10.5 is
  // 0.4 of the way and gives 0.2. Beyond the far end its x holds; behind the start, the start's x.
  const auto passed = std::ranges::find_if(_line, [z](Vec2 point) { return point.x <= z; });
  if (passed == _line.end()) return _start.x;
  if (passed == _line.begin()) return passed->y;
  const Vec2 ahead = *std::prev(passed);
  return Lerp(passed->y, ahead.y, InverseLerp(passed->x, ahead.x, z));
}

}  // namespace Playtest
