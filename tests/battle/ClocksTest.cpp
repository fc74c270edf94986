/*
 * Steps the alarm timer by hand and the game clock through a running game, to pin when each effect
 * ends.
 */
#include "battle/flow/GameTimer.h"
#include "battle/flow/TimeManager.h"
#include "support/EngineTest.h"
#include "support/game/GameTest.h"

using namespace Quorbit;

namespace {

using GameTimerTest = EngineTest;

TEST_F(GameTimerTest, RingsOncePastItsTimeOrAgainAndAgain) {
  GameTimer timer;
  int rings = 0;
  timer.AddAlarmListener(Spawn("{}"), [&rings] { ++rings; });
  timer.ElapsedTime(5);
  timer.StartTimer(1);
  // Reaching the time exactly does not ring; the timer has to go past it.
  timer.ElapsedTime(1);
  EXPECT_EQ(rings, 0);
  timer.ElapsedTime(0.25f);
  timer.ElapsedTime(5);
  EXPECT_EQ(rings, 1);
  EXPECT_FALSE(timer.IsRunning());

  timer.SetRepeat(true);
  timer.StartTimer(1);
  // The remaining time goes 0.25, then -0.5 and a ring, up to 0.5, then -0.25 and a ring, up to
  // 0.75. The overshoot is carried over.
  for (int i = 0; i < 3; ++i) timer.ElapsedTime(0.75f);
  EXPECT_EQ(rings, 3);
  EXPECT_EQ(timer.remainTime(), 0.75f);
}

using TimeManagerTest = GameTest;

TEST_F(TimeManagerTest, AHitStopLiesOverASlowMotionAndEachEndsByItself) {
  Play([](Driver& game) {
    game.Until("loaded", "true");
    TimeManager& clock = *TimeManager::Shared();
    clock.AddTimeScaleMult("test", 0.5f);
    clock.SlowMotion(1, 0.2f);
    clock.StopMotion(0.3f);
    game.Wait(0.2);
    // The hit stop gives 0, while the scales below it still multiply: 0.5 * 0.2 = 0.1.
    EXPECT_EQ(TimeManager::deltaTime(), 0);
    EXPECT_NEAR(TimeManager::deltaTime_ignoreStopMotion(), 0.1f / 60, 1e-6f);
    game.Wait(0.2);
    EXPECT_NEAR(TimeManager::deltaTime(), 0.1f / 60, 1e-6f);
    game.Wait(0.7);
    EXPECT_EQ(TimeManager::timeScale(), 0.5f);
  });
}

}  // namespace
