#pragma once

#include <string>

#include "battle/flow/GameTimer.h"
#include "foundation/singleton/MonoSingleton.h"

namespace Quorbit {

/// The battle's clock: the engine's frame time under named multipliers, so that a hit-stop or a slow motion can lie
/// over the run while the UI goes on. Their own durations are in engine seconds.
class TimeManager final : public MonoSingleton<TimeManager> {
 public:
  using FloatEvent = Engine::Event<float>;

  /// The duration of a slow motion that lasts until `EndSlowMotion`.
  static constexpr float UNTIL_ENDED = 999;

  static float timeScale();
  static float deltaTime();
  static float deltaTime_ignoreStopMotion();

  void AddTimeScaleMult(const std::string& id, float mult);
  void RemoveTimeScaleMult(const std::string& id);

  /// Freezes the battle. A second call restarts the duration.
  void StopMotion(float time);
  void EndStopMotion();
  void SlowMotion(float time, float timeScaleMult);
  /// With the stage configuration's factor.
  void SlowMotion(float time);
  void EndSlowMotion();
  /// Drops every multiplier without telling the listeners.
  void ResetTimer();

  FloatEvent onTimeScaleChanged;
  GameTimer stopMotionTimer;
  GameTimer slowMotionTimer;

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  float Product(std::string_view leftOut = {}) const;
  void Begin(GameTimer& timer, float time, const std::string& id, float mult);
  void End(GameTimer& timer, const std::string& id);

  std::map<std::string, float> timeScaleMult;
};

}  // namespace Quorbit
