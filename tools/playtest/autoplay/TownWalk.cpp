#include "playtest/autoplay/TownWalk.h"

#include <array>
#include <deque>
#include <map>
#include <optional>

#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "playtest/Driver.h"

using namespace Engine;

namespace Playtest {
namespace {

constexpr float STICK_REACH = 0.125f;  // of the screen's width
constexpr float CLEARANCE = 1.2f;      // A little more than the character's radius.
constexpr float NEAR_ENOUGH = 0.6f;
constexpr float BRAKING_DISTANCE = 2.5f;
constexpr double PATIENCE = 30;
constexpr size_t MAX_CELLS = 10000;
constexpr float MAX_STRAY = 3;  // From the nearest cell of the map.
constexpr float STALL_DISTANCE = 0.1f;
constexpr double STALL_SECONDS = 0.5, SIDESTEP_SECONDS = 0.3;

/// A square unit of ground, as x and z.
using Cell = std::pair<int, int>;

Cell CellAt(Vec3 point) { return {RoundToInt(point.x), RoundToInt(point.z)}; }
Vec3 HeroPosition() { return Quorbit::Battle().player->Owner().Position(); }

bool IsFree(Cell cell) {
  std::array<Collider*, 16> room{};
  const Vec3 center(cell.first, HeroPosition().y + 1, cell.second);
  const auto found = Physics::OverlapBox(center, {CLEARANCE, 0.5f, CLEARANCE}, LayerMask::Named("Town"), room);
  return std::ranges::all_of(found, &Collider::IsTrigger);
}

/// For each cell from which the goal can be reached, the next one on the way.
std::map<Cell, Cell> MapWaysTo(Cell goal) {
  constexpr Cell STEPS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  std::map<Cell, Cell> next{{goal, goal}};
  for (std::deque<Cell> open{goal}; !open.empty() && next.size() < MAX_CELLS; open.pop_front()) {
    for (const auto& [dx, dz] : STEPS) {
      const Cell cell{open.front().first + dx, open.front().second + dz};
      // A blocked cell gets a way out too, since the character may be brushing an obstacle.
      if (next.try_emplace(cell, open.front()).second && IsFree(cell)) open.push_back(cell);
    }
  }
  return next;
}

/// The next cell on the way; or from a strip that the map leaves out, such as the one along a wall, the nearest cell
/// on the map.
std::optional<Cell> NextCell(const std::map<Cell, Cell>& ways, Vec2 hero) {
  const auto way = ways.find(CellAt({hero.x, 0, hero.y}));
  if (way != ways.end()) return way->second;
  const auto distance = [hero](const auto& entry) {
    return glm::length(Vec2(entry.first.first, entry.first.second) - hero);
  };
  const auto nearest = std::ranges::min_element(ways, {}, distance);
  if (nearest == ways.end() || distance(*nearest) > MAX_STRAY) return std::nullopt;
  return nearest->first;
}

}  // namespace

void HoldJoystick(Driver& driver, Vec2 pull) {
  // The game's screen, which a window of another shape holds between bars.
  const auto stick = FindWidget("ArcadeIdle/Joystick");
  const Vec2 corner = stick ? stick->corner : Vec2(0), size = stick ? stick->size : driver.Host().WindowSize();
  const Vec2 anchor = corner + size * Vec2(0.5f, 0.68f);
  if (!Input::PointerHeld()) driver.Press(anchor);
  driver.Move(anchor + Vec2(pull.x, -pull.y) * STICK_REACH * size.x);
}

void WalkTo(Driver& driver, Vec3 goal) {
  const auto ways = MapWaysTo(CellAt(goal));
  const double deadline = driver.Clock() + PATIENCE;
  Vec2 lastPlace(HeroPosition().x, HeroPosition().z);
  double lastMove = driver.Clock();
  int sidesteps = 0;
  for (;;) {
    const Vec2 hero(HeroPosition().x, HeroPosition().z), toGoal = Vec2(goal.x, goal.z) - hero;
    const float distance = glm::length(toGoal);
    if (distance < NEAR_ENOUGH) break;
    const auto next = NextCell(ways, hero);
    if (!next || driver.Clock() > deadline)
      throw Failure(fmt::format("there is no way from ({}, {}) to ({}, {})", hero.x, hero.y, goal.x, goal.z));
    const Vec2 toNext = Normalized(Vec2(next->first, next->second) - hero);
    if (glm::length(hero - lastPlace) > STALL_DISTANCE) {
      lastPlace = hero;
      lastMove = driver.Clock();
    } else if (distance > BRAKING_DISTANCE && driver.Clock() - lastMove > STALL_SECONDS) {
      // The grid is coarser than the gaps: the way squeezes between two things too close together. Step aside,
      // a quarter turn further each time, and look again.
      const float turn = glm::radians(90.0f * static_cast<float>(++sidesteps));
      const Vec2 aside(toNext.x * std::cos(turn) - toNext.y * std::sin(turn),
                       toNext.x * std::sin(turn) + toNext.y * std::cos(turn));
      for (const double end = driver.Clock() + SIDESTEP_SECONDS; driver.Clock() < end;) HoldJoystick(driver, aside);
      lastMove = driver.Clock();
      continue;
    }
    HoldJoystick(driver, distance < BRAKING_DISTANCE ? toGoal / BRAKING_DISTANCE : toNext);
  }
  if (Input::PointerHeld()) driver.Release();
}

}  // namespace Playtest
