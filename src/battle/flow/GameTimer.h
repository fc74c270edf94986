#pragma once

#include <map>

#include "engine/core/Event.h"

namespace Quorbit {

/// An alarm clock that its owner ticks. A new one is stopped.
class GameTimer {
 public:
  /// An alarm time of 0 counts up without an alarm.
  void StartTimer(float alarmTime);
  void SetRepeat(bool repeats) { repeat = repeats; }
  void Stop() { timeOver = true; }
  void ResetAndStop();
  void ResetTimer() { StartTimer(0); }
  void StopAndInvoke();
  /// The alarm is raised once the counted time exceeds the alarm time; reaching it is not enough.
  void ElapsedTime(float deltaTime);

  bool IsRunning() const { return !timeOver; }
  float alarmTime() const { return alarmTime__; }
  float remainTime() const;
  /// -1 without an alarm.
  float elapsedRate() const;

  Engine::ListenerId AddAlarmListener(const Engine::Entity& owner, std::function<void()> listener) {
    return events.Listen(owner, std::move(listener));
  }
  void RemoveAlarmListener(Engine::ListenerId listener) { events.Remove(listener); }
  void RemoveAllAlarmListener() { events.Clear(); }

  bool timeOver = true;
  float time = 0;

 private:
  float alarmTime__ = 0;
  bool repeat = false;
  Engine::Event<> events;
};

/// Timers by number, ticked together.
class MultiGameTimer {
 public:
  /// Null when the number is taken.
  GameTimer* Add(int index);
  /// Null when there is none.
  GameTimer* Get(int index);
  void ElapsedTime(float deltaTime);

 private:
  std::map<int, GameTimer> timers;
};

}  // namespace Quorbit
