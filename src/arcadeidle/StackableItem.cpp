/*
 * Moves a coin in one of two ways: along a timed arc, or behind another coin of the pile.
 * MoveToPoint stores the flight's ends and callback for Co_MoveGold, so a coin can make one flight
 * at a time. Hiding the coin also ends its trailing, because OnDisable clears the flag that
 * FollowStack checks in each frame.
 */
#include "arcadeidle/StackableItem.h"

#include "battle/flow/BattleManager.h"
#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "foundation/util/Replay.h"

using namespace Engine;

namespace Quorbit::ArcadeIdle {
namespace {

constexpr int FLIGHT_FRAMES = 20;
constexpr float FLIGHT_LIFT = 10;
constexpr float CATCH_UP = 0.8f;  // The share of the gap to the followed coin that one physics step closes.
constexpr float STACK_VOLUME = 0.15f;

}  // namespace

void StackableItem::Describe(Fields<StackableItem>& field) { ENGINE_FIELDS(field, _stackFx, _goldStackSfx); }

Vec3 StackableItem::BezierCurve(Vec3 startPos, Vec3 middlePos, Vec3 endPos, float t) {
  // Halfway, the middle point has a weight of one half, so a lift of 10 raises the arc 5 above the
  // straight line.
  return Lerp(Lerp(startPos, middlePos, t), Lerp(middlePos, endPos, t), t);
}

void StackableItem::MoveToPoint(Vec3 startPos, Vec3 endPos, std::function<void()> onStack) {
  _startPos = startPos;
  _endPos = endPos;
  _onStack = std::move(onStack);
  StartRoutine(Co_MoveGold());
}

Routine StackableItem::Co_MoveGold() {
  const Vec3 middle = Lerp(_startPos, _endPos, 0.5f) + UP * FLIGHT_LIFT;
  for (int frame = 1; frame <= FLIGHT_FRAMES; ++frame) {
    const float t = static_cast<float>(frame) / FLIGHT_FRAMES;
    // The turn is added to the current rotation, so the spin speeds up: 18 degrees in the first
    // frame, 360 in the last, and 3780 in all.
    Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(t * 360, RIGHT));
    Owner().SetPosition(BezierCurve(_startPos, middle, _endPos, t));
    co_await NextFrame();
  }
  // Hiding comes before the callback, since a landing callback shows the coin again.
  Owner().SetActive(false);
  // The callback is taken out before it runs, so it may start a new flight without losing that
  // flight's own callback.
  if (const auto onStack = std::exchange(_onStack, nullptr)) onStack();
}

// The character is shown between physics steps, so the coin moves in every frame too, or the pile would judder.
Routine StackableItem::FollowStack(Ref<StackableItem> followed) {
  while (_onstack && followed) {
    const Vec3 own = Owner().Position(), goal = followed->Owner().Position();
    // Makes the trailing independent of the frame rate: a frame as long as a physics step closes
    // 0.8 of the gap, and one half as long about 0.55, so two of those also close 0.8.
    const float share = 1 - std::pow(1 - CATCH_UP, Time::Delta() / Time::PhysicsStep());
    Owner().SetPosition(Lerp(own, Vec3(goal.x, own.y, goal.z), share));
    co_await NextFrame();
  }
}

void StackableItem::OnDisable() {
  _onstack = false;
  Show(_stackFx, false);
}

void StackableItem::ShowStackFx() { Replay(_stackFx); }
void StackableItem::PlayStackSfx() const { PlaySfx(_goldStackSfx, STACK_VOLUME); }

}  // namespace Quorbit::ArcadeIdle
