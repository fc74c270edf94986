/*
 * Moves or hides objects a little every frame, by a slide, a bob, a spin, a time limit or a run
 * along a spline. The components are independent of each other and mostly act on their owner, but
 * E_MovingObjectLine moves a separate enemy and uses its owner as the centre of the path. That
 * slide counts TimeManager's time, while the others count the engine's.
 */
#include "battle/objects/Motions.h"

#include "battle/flow/TimeManager.h"
#include "battle/units/Enemy.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Spline.h"
#include "foundation/util/tessel/Transforms.h"

using namespace Engine;

namespace Quorbit {
namespace {

// The step is multiplied on the right, so it turns about the object's own axes. Normalizing keeps
// rounding errors from building up over many frames.
void Turn(Object& object, Vec3 degreesPerSecond) {
  object.SetLocalRotation(glm::normalize(object.LocalRotation() * Euler(degreesPerSecond * Time::Delta())));
}

}  // namespace

void E_MovingObjectLine::Describe(Fields<E_MovingObjectLine>& field) {
  ENGINE_FIELDS(field, movingEnemyObject, greyLine, objectLength, moveRange, cycleTime, startPosRate, moveStartDir);
}

void E_MovingObjectLine::OnFirstFrame() {
  moveRange = std::max(0.0f, moveRange);
  Show(greyLine, moveRange > 0);
  // The bar covers the path plus the object's length: length 1 and range 4 give 1 + 4 - 0.2 = 4.8.
  if (greyLine) tesselExtension::SetScaleX(*greyLine, objectLength + moveRange - prettyGreyBarOffset);
  SetObjectPos(startPosRate);
  timer = cycleTime * startPosRate;
}

void E_MovingObjectLine::OnUpdate() {
  if (moveRange == 0) return;
  timer = Repeat(timer + TimeManager::deltaTime(), cycleTime);
  // A triangle wave: with a cycleTime of 2, timer values 0, 0.5, 1 and 1.5 give rates 0, 0.5, 1
  // and 0.5.
  SetObjectPos(1 - std::abs(2 * timer / cycleTime - 1));
}

// The hub takes the enemy under its own layer, so its place is measured from the line, not from its parent.
void E_MovingObjectLine::SetObjectPos(float rate) {
  if (!movingEnemyObject || movingEnemyObject->isDead() || moveStartDir == E_DIR::UNKNOWN) return;
  // The path is centred on the line: a range of 4 runs from -2 at rate 0 to 2 at rate 1, and the
  // sign is turned round when the direction is not RIGHT.
  const float offset = moveRange * (rate - 0.5f);
  tesselExtension::SetX(movingEnemyObject->Owner(),
                        Owner().Position().x + (moveStartDir == E_DIR::RIGHT ? offset : -offset));
}

void BounceMotion::Describe(Fields<BounceMotion>& field) {
  ENGINE_FIELDS(field, rotationSpeed, bounceSpeed, bounceAmount);
}

void BounceMotion::OnUpdate() {
  // Worked out from the stored base, not added to the current place, so the bob cannot drift.
  Owner().SetLocalPosition(baseLocalPosition +
                           UP * (bounceAmount * static_cast<float>(std::sin(Time::Now() * bounceSpeed))));
  Turn(Owner(), UP * rotationSpeed);
}

void RotateOverTime::Describe(Fields<RotateOverTime>& field) { ENGINE_FIELDS(field, rotationDirection); }
void RotateOverTime::OnUpdate() { Turn(Owner(), rotationDirection); }

void InvisibleMe::Describe(Fields<InvisibleMe>& field) { ENGINE_FIELDS(field, deathtimer); }

void InvisibleMe::OnUpdate() {
  timer += Time::Delta();
  // OnEnable sets the timer back to 0, so an object that is shown again gets its full time.
  if (timer >= deathtimer) Owner().SetActive(false);
}

}  // namespace Quorbit

void SplineRunner::Describe(Fields<SplineRunner>& field) { ENGINE_FIELDS(field, splineComputer, speed, width); }

void SplineRunner::OnFirstFrame() { length = splineComputer ? splineComputer->Length() : 0; }

void SplineRunner::OnUpdate() {
  // Also covers an absent spline, whose length was set to 0, so the division and the spline calls
  // below are never reached without one.
  if (length <= 0) return;
  nowLength += speed * Time::Delta();
  horizontal = static_cast<float>(Input::KeyHeld(Key::Right) - Input::KeyHeld(Key::Left));

  constexpr float LOOK = 0.001f;
  // Past the end the fraction stays at 1, which holds the runner there while nowLength goes on
  // growing.
  const float along = Clamp01(nowLength / length);
  // The heading comes from two points, 0.001 of the spline before and after the current one.
  const Quat heading = LookRotation(splineComputer->PointAt(along + LOOK) - splineComputer->PointAt(along - LOOK));
  Owner().SetPosition(splineComputer->PointAt(along) + heading * RIGHT * (horizontal * width));
  Owner().SetRotation(heading);
}
