#pragma once

#include "battle/Forward.h"
#include "engine/core/Curve.h"
#include "engine/scene/Object.h"

namespace Quorbit {

/// A bar beyond the finish line. Running over it raises the run's coin multiplier to the bar's own.
class EndGame_PointBar final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<EndGame_PointBar>& field);

  void SetMultiplyValue(float value);
  void InitCubeColor(Engine::Color color);
  void SetCubeColor(Engine::Color color);
  void Cube_TintWhiteAndResetColor();

 private:
  static constexpr float tintDurationTime = 0.5f;

  void OnContactBegin(const Engine::Contact& contact) override;

  bool used = false;
  Engine::Ref<Engine::Object> cube;
  Engine::Color curCubeColor;
  Engine::Ref<Engine::Text> multText_R, multText_L;
  Engine::Ref<Engine::Object> confetti_R, confetti_L;
  Engine::Ref<Engine::Animator> boingR, boingL;
  float _multiply = 1;
};

/// Lays out the bars, their multipliers rising from 1 to the stage configuration's highest.
class EndGame_PointBarGenerator final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<EndGame_PointBarGenerator>& field);

 private:
  void OnFirstFrame() override;

  Engine::Gradient gradient;
  int count = 10;
  float barIntervalZ = 10;
};

}  // namespace Quorbit
