/*
 * Turns the planned line into finger movement, one frame per call. Steer presses in the middle of
 * the screen first; on later frames it refreshes the route when needed, and shifts the finger by
 * the distance between the hero and the line.
 */
#include "playtest/autoplay/Steering.h"

#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "battle/stage/StageConfig.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "playtest/Driver.h"

using namespace Engine;
using namespace Quorbit;

namespace Playtest {
namespace {

constexpr float REPLAN_DISTANCE = 1.2f;
/// Steps longer than this are teleports.
constexpr float LONGEST_STEP = 5;
/// The share of the screen's height above the finger: no button of the HUD is there.
constexpr float FINGER_HEIGHT = 0.4f;

}  // namespace

void Steering::Replan(const Player& hero, double now) {
  const Vec3 position = hero.Owner().Position();
  // A new hero or a shifted track middle needs a new Route, since its lanes and stored ground
  // heights belong to the old middle. That also skips the distance check, so planning happens at
  // once.
  if (_hero.Get() != &hero || _route->MiddleX() != hero.DimensionPivotPosX()) {
    _hero = &hero;
    _route = std::make_unique<Route>(hero.DimensionPivotPosX());
  } else if (std::abs(position.z - _plannedAtZ) < REPLAN_DISTANCE) {
    return;
  }
  // The survey derives speeds from the time between two looks, so the clock is reset only when a
  // look is really taken.
  const auto& sightings = _survey.Look(static_cast<float>(now - std::exchange(_plannedAt, now)));
  _route->Plan(position, hero.level, hero.Phase() != E_PlayerPhase::RUNNING, sightings);
  _plannedAtZ = position.z;
}

void Steering::Steer(Driver& driver) {
  const Vec2 screen = Engine::Host::ScreenSize();
  const auto finger = [&] { return Vec2(_fingerX, screen.y * FINGER_HEIGHT); };
  if (!Input::PointerHeld()) {
    _fingerX = screen.x / 2;
    return driver.Press(finger());
  }

  if (!_route) _fingerX = Input::PointerPosition().x;  // It may have been left there by an earlier play.
  const Player& hero = *Battle().player;
  if (!hero.IsDraggablePhase()) return driver.Step();
  const Vec3 position = hero.Owner().Position();
  // The last frame's advance stands in for the next one. The clamp turns a move backwards into 0
  // and limits a teleport.
  const float step = std::clamp(position.z - std::exchange(_lastZ, position.z), 0.0f, LONGEST_STEP);
  Replan(hero, Time::Now());

  const SO_StageConfigData& config = *Battle().data_StageConfig;
  const float unitsAcrossScreen = 2 * config.Player_MoveMaxX * config.Player_HoriMoveSpeedMultByDrag;
  // Converts track units into pixels: if the screen spans 10 units and 1000 pixels, being 0.5
  // units off moves the finger by 50.
  _fingerX += (_route->XAt(position.z + step) - position.x) / unitsAcrossScreen * screen.x;
  // Past the edge the finger is lifted, and the next call presses again in the middle.
  if (_fingerX < 0 || _fingerX > screen.x) return driver.Release();
  driver.Move(finger());
}

}  // namespace Playtest
