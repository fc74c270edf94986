#pragma once

#include <set>

#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "support/game/GameTest.h"

/// A run on a small wave of the test's own.
class RunTest : public GameTest {
 protected:
  using GamePhase = Quorbit::E_GamePhase;
  using PlayerPhase = Quorbit::E_PlayerPhase;

  /// Makes these children, on the base of every wave, the first stage. `waveInfo` overrides fields of its `WaveInfo`.
  void Lay(const std::vector<std::string>& children, std::string_view waveInfo = "");
  /// A child for `Lay`.
  static std::string Road(float fromZ, float toZ, float x = 0, float y = 0);
  static std::string Place(std::string_view prefab, float x, float z, std::string_view fields = "");

  /// A launch whose script begins just after the start tap.
  void PlayRun(const std::function<void(Driver&)>& script);

  // Inside a script.
  static Quorbit::Player& Hero() { return *Quorbit::Battle().player; }
  static Engine::Vec3 HeroPosition() { return Hero().Owner().Position(); }
  /// Gives the phases that the hero went through. Fails when it does not get there.
  static std::set<PlayerPhase> RunTo(Driver& game, float z);
  /// A short drag, worth so many units to the right.
  static void Drag(Driver& game, float units);
};

/// The same, for what must not depend on the frame rate.
class RunAtFrameRateTest : public RunTest, public testing::WithParamInterface<int> {
 protected:
  RunAtFrameRateTest() { options.framesPerSecond = static_cast<float>(GetParam()); }
};
