/*
 * Keeps the frame clock in globals. Advance moves it on and adds the scaled time to physicsLag,
 * which the frame loop then uses up by calling TakePhysicsStep until it returns false.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine::Time {
namespace {

constexpr float MIN_PHYSICS_STEP = 0.0002f;

float delta = 0;
float unscaledDelta = 0;
double now = 0;
double real = 0;
int64_t frame = 0;
float scale = 1;
float physicsStep = DEFAULT_PHYSICS_STEP;
double physicsLag = 0;

}  // namespace

float Delta() { return delta; }
float UnscaledDelta() { return unscaledDelta; }
double Now() { return now; }
double Real() { return real; }
int64_t Frame() { return frame; }
float Scale() { return scale; }
void SetScale(float value) { scale = std::max(0.0f, value); }
float PhysicsStep() { return physicsStep; }
// A step of 0 would let TakePhysicsStep succeed forever.
void SetPhysicsStep(float seconds) { physicsStep = std::max(MIN_PHYSICS_STEP, seconds); }
float PhysicsLag() { return static_cast<float>(physicsLag); }
void Skip(double realSeconds) { real += realSeconds; }

void Advance(double realSeconds) {
  ++frame;
  real += realSeconds;
  unscaledDelta = std::min(static_cast<float>(realSeconds), MAX_FRAME);
  delta = unscaledDelta * scale;
  now += delta;
  physicsLag += delta;
}

bool TakePhysicsStep() {
  if (physicsLag < physicsStep) return false;
  // What is left carries over: a lag of 0.05 with steps of 0.02 gives two steps and leaves about
  // 0.01.
  physicsLag -= physicsStep;
  return true;
}

}  // namespace Engine::Time
