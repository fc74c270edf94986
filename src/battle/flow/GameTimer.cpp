/*
 * Counts up the time its owner passes in and raises an event when the alarm time is exceeded; a
 * timer that doesn't repeat then stops.
 */
#include "battle/flow/GameTimer.h"

#include "engine/core/Math.h"

namespace Quorbit {

void GameTimer::StartTimer(float alarmTime) {
  time = 0;
  timeOver = false;
  alarmTime__ = alarmTime;
}

void GameTimer::ResetAndStop() {
  ResetTimer();
  Stop();
}

void GameTimer::StopAndInvoke() {
  // Stopped before the event, so a listener may start the timer again without having that undone.
  Stop();
  time = alarmTime__;
  events.Raise();
}

void GameTimer::ElapsedTime(float deltaTime) {
  if (timeOver) return;
  time += deltaTime;
  if (alarmTime__ <= 0 || time <= alarmTime__) return;
  if (!repeat) return StopAndInvoke();
  // The excess is kept: an alarm time of 1 and a tick of 2.5 leave 1.5. One tick raises at most
  // one alarm, and the next tick deals with the rest.
  time -= alarmTime__;
  events.Raise();
}

float GameTimer::remainTime() const { return std::max(alarmTime__ - time, 0.0f); }
float GameTimer::elapsedRate() const { return alarmTime__ == 0 ? -1 : Engine::Clamp01(time / alarmTime__); }

GameTimer* MultiGameTimer::Add(int index) {
  const auto [entry, isNew] = timers.try_emplace(index);
  return isNew ? &entry->second : nullptr;
}

GameTimer* MultiGameTimer::Get(int index) {
  const auto entry = timers.find(index);
  return entry == timers.end() ? nullptr : &entry->second;
}

void MultiGameTimer::ElapsedTime(float deltaTime) {
  for (auto& [index, timer] : timers) timer.ElapsedTime(deltaTime);
}

}  // namespace Quorbit
