#include "playtest/autoplay/TownWalk.h"

#include <array>
#include <deque>
#include <map>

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
  for (;;) {
    const Vec2 hero(HeroPosition().x, HeroPosition().z), toGoal = Vec2(goal.x, goal.z) - hero;
    const float distance = glm::length(toGoal);
    if (distance < NEAR_ENOUGH) break;
    const auto way = ways.find(CellAt(HeroPosition()));
    if (way == ways.end() || driver.Clock() > deadline)
      throw Failure(fmt::format("there is no way from ({}, {}) to ({}, {})", hero.x, hero.y, goal.x, goal.z));
    const Vec2 toNext = Vec2(way->second.first, way->second.second) - hero;
    HoldJoystick(driver, distance < BRAKING_DISTANCE ? toGoal / BRAKING_DISTANCE : Normalized(toNext));
  }
  if (Input::PointerHeld()) driver.Release();
}

}  // namespace Playtest
