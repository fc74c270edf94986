/*
 * Scales the engine's frame time by the product of named multipliers. Stop motion and slow motion
 * each pair a multiplier with a timer: Begin sets both, and the timer's alarm or an early call
 * leads to End, which removes the multiplier.
 */
#include "battle/flow/TimeManager.h"

#include "battle/flow/BattleManager.h"
#include "battle/stage/StageConfig.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace Quorbit {
namespace {

constexpr const char* STOP_MOTION = "stopMotion";
constexpr const char* SLOW_MOTION = "slowMotion";

}  // namespace

float TimeManager::timeScale() { return Shared()->Product(); }

float TimeManager::deltaTime() {
  // Time left on a hit-stop is taken off the frame as well, and the floor at 0 keeps the battle
  // from running backwards.
  return std::max((Time::Delta() - Shared()->stopMotionTimer.remainTime()) * timeScale(), 0.0f);
}

// Slow motion still counts here: under a factor of 0.5 and a hit-stop this gives half the frame
// time, while deltaTime gives 0.
float TimeManager::deltaTime_ignoreStopMotion() { return Time::Delta() * Shared()->Product(STOP_MOTION); }

float TimeManager::Product(std::string_view leftOut) const {
  float product = 1;
  for (const auto& [id, mult] : timeScaleMult) product *= id == leftOut ? 1 : mult;
  return product;
}

void TimeManager::AddTimeScaleMult(const std::string& id, float mult) {
  timeScaleMult[id] = mult;
  onTimeScaleChanged.Raise(Product());
}

void TimeManager::RemoveTimeScaleMult(const std::string& id) {
  timeScaleMult.erase(id);
  onTimeScaleChanged.Raise(Product());
}

void TimeManager::Begin(GameTimer& timer, float time, const std::string& id, float mult) {
  // A timer started with 0 has no alarm, so its multiplier would never be removed.
  if (time <= 0) return;
  timer.StartTimer(time);
  AddTimeScaleMult(id, mult);
}

void TimeManager::End(GameTimer& timer, const std::string& id) {
  // After an alarm the timer has already stopped with no time remaining. Ended early, it must be
  // reset, or the rest would still count in deltaTime.
  if (timer.IsRunning()) timer.ResetAndStop();
  RemoveTimeScaleMult(id);
}

void TimeManager::StopMotion(float time) { Begin(stopMotionTimer, time, STOP_MOTION, 0); }
void TimeManager::EndStopMotion() { End(stopMotionTimer, STOP_MOTION); }
void TimeManager::SlowMotion(float time, float mult) { Begin(slowMotionTimer, time, SLOW_MOTION, mult); }
void TimeManager::SlowMotion(float time) { SlowMotion(time, Battle().data_StageConfig->SYS_SlowMotionTimeScaleMult); }
void TimeManager::EndSlowMotion() { End(slowMotionTimer, SLOW_MOTION); }

void TimeManager::ResetTimer() {
  stopMotionTimer.ResetAndStop();  // Time left on it would go on being taken off each frame.
  slowMotionTimer.Stop();
  timeScaleMult.clear();
}

void TimeManager::OnFirstFrame() {
  stopMotionTimer.AddAlarmListener(*this, [this] { EndStopMotion(); });
  slowMotionTimer.AddAlarmListener(*this, [this] { EndSlowMotion(); });
}

void TimeManager::OnUpdate() {
  // Both run on engine time. On the battle's own clock a hit-stop would freeze its own countdown
  // and never end.
  slowMotionTimer.ElapsedTime(Time::Delta());
  stopMotionTimer.ElapsedTime(Time::Delta());
}

}  // namespace Quorbit
