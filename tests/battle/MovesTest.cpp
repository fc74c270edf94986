/*
 * Checks steering, pads, rails, ropes, walls and weapons, each on a track built for that one move.
 * A test lays the track, starts a run and lets the hero go forward to a given z, collecting the
 * phases it passes through. It then checks that the move took place and that the hero is back on
 * the ground in the running phase. Geometry is derived from the size of the gap or step under
 * test, so pads and landing roads have to be moved together.
 */
#include "RunTest.h"
#include "battle/flow/TimeManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

using namespace Engine;
using namespace Quorbit;

namespace {

using enum E_PlayerPhase;

TEST_F(RunTest, SteeringFollowsTheFingerInTheSameFrame) {
  Lay({Road(0, 200)});
  PlayRun([](Driver& game) {
    game.Wait(1);
    game.Press({200, 400});
    game.Move({245, 400});
    // 45 pixels at 22.5 pixels a unit are 2 units. The camera follows by 0.4 of that, in the same
    // frame.
    EXPECT_NEAR(HeroPosition().x, 2, 0.001f);
    EXPECT_NEAR(Camera::Main()->Owner().Position().x, 0.8f, 0.001f);

    TimeManager::Shared()->StopMotion(0.5f);
    const Vec3 frozen = HeroPosition();
    // 45 pixels left of where the finger first went down. The hero may not move during the stop,
    // but the drag is kept and shows as -2 once time runs again.
    game.Move({155, 400});
    EXPECT_EQ(HeroPosition(), frozen);
    game.Wait(0.6);
    EXPECT_NEAR(HeroPosition().x, -2, 0.001f);
  });
}

TEST_P(RunAtFrameRateTest, EachMoveCarriesTheHeroOverItsGap) {
  const struct {
    const char* prefab;
    float x, gap;
    E_PlayerPhase phase;
  } moves[] = {
      {"Track/JumpPad", 0, 24, JUMPPING},
      {"Track/SlashPad", 0, 15, JUMPPING_ILSUM},
      {"Track/LongJumpPad", 0, 44, JUMPPING},
      {"Track/DashPad", 0, 34, DASHING},
      {"Track/WaterDashPad", 0, 34, DASHING},
      {"Track/Rail", 0, 66, GRINDRAIL_EXIT},
      {"Track/RopeSwing", 0, 94, ROPESWING},
      {"Track/WallRideR", -2.4f, 58, WALL_RIDING_R_ING},
      {"Track/WallRideL", 2.4f, 58, WALL_RIDING_L_ING},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.prefab);
    // The pad at 40 stands 3 units before the edge at 43, so a rope with a gap of 94 lands on a
    // road that starts at 137. The check 25 units further on leaves room to finish the move.
    const float farSide = 43 + move.gap;
    Lay({Road(0, 43), Place(move.prefab, move.x, 40), Road(farSide, 300)});
    PlayRun([&](Driver& game) {
      EXPECT_TRUE(RunTo(game, farSide + 25).contains(move.phase));
      EXPECT_EQ(Hero().Phase(), RUNNING);
      EXPECT_FALSE(Hero().IsJumping());
      EXPECT_NEAR(HeroPosition().y, 0, 0.01f);
    });
  }
}

TEST_P(RunAtFrameRateTest, OnlyARailLongerThanTheGrindingRunUpShowsTheGrind) {
  // One length just below the limit of 17.5 and one well above it. The spline starts at z 1, hence
  // the 1 + length for its end.
  for (const float length : {17.4f, 30.0f}) {
    SCOPED_TRACE(length);
    Lay({Road(0, 300),
         Place("Track/Rail", 0, 40, fmt::format("Spline: {{points: [[0, 0.6, 1], [0, 0.6, {}]]}}", 1 + length))});
    PlayRun([length](Driver& game) {
      const bool grinds = game.WaitFor([] { return Hero().animator->CurrentState() == "GrindRail_Enter"; }, 4);
      EXPECT_EQ(grinds, length > 17.5f);
      RunTo(game, 120);
      EXPECT_EQ(Hero().Phase(), RUNNING);
    });
  }
}

TEST_F(RunTest, ARestingFingerDoesNotStopTheRollBackFromAWall) {
  Lay({Road(0, 300), Place("Track/WallRideR", -2.4f, 40)});
  PlayRun([](Driver& game) {
    // The finger is down but never moves. Were its position taken as a target, it would hold the
    // hero where the wall left it.
    game.Press({270, 400});
    RunTo(game, 120);
    EXPECT_NEAR(HeroPosition().x, 0.5f, 0.3f);
  });
}

TEST_P(RunAtFrameRateTest, AJumpEndsOnALedgeOfAnyHeight) {
  std::vector<std::string> steps{Road(0, 43)};
  std::vector<Vec2> ledges;  // z and y
  float z = 40, y = 0;
  // Each rise adds to the last, and the pads are 50 apart. The first pad at 40 leads to a road
  // from 56 to 93 at height 0.5, which is checked at 82, before the next pad at 90.
  for (const float rise : {0.5f, 1.0f, 1.4f, 1.9f, 2.3f, 2.8f, 3.5f, 5.0f}) {
    steps.push_back(fmt::format("{{from: Prefabs/Track/JumpPad, position: [0, {}, {}]}}", y, z));
    y += rise;
    steps.push_back(Road(z + 16, z + 53, 0, y));
    ledges.emplace_back(z + 42, y);
    z += 50;
  }
  Lay(steps);
  PlayRun([&](Driver& game) {
    for (const Vec2 ledge : ledges) {
      RunTo(game, ledge.x);
      // A missed ledge ends the script, because the later ones can be reached only from it.
      ASSERT_NEAR(HeroPosition().y, ledge.y, 0.01f);
    }
  });
}

TEST_P(RunAtFrameRateTest, RampsAreFollowedWithoutLeavingTheGround) {
  // The way down is 4 units over 20: a slope of 11.31 degrees, with a length of about 20.4. Other
  // values would leave a step where the roads meet.
  Lay({Road(0, 30), Place("Track/RampUp", 0, 30), Road(50, 70, 0, 4),
       "{from: Prefabs/Track/Road, position: [0, 4, 70], rotation: [11.31, 0, 0], scale: [1, 1, 20.4]}",
       Road(90, 200)});
  PlayRun([](Driver& game) {
    // Equality with a set of one phase, so even a brief hop at the edge of a ramp fails the test.
    EXPECT_EQ(RunTo(game, 60), std::set{RUNNING});
    EXPECT_NEAR(HeroPosition().y, 4, 0.01f);
    EXPECT_EQ(RunTo(game, 110), std::set{RUNNING});
    EXPECT_NEAR(HeroPosition().y, 0, 0.01f);
  });
}

TEST_P(RunAtFrameRateTest, TheSlashAndTheAxeFellWhatIsStronger) {
  // Each kill counts as one level, which turns the level into a count of kills: 1 + 2 after the
  // slash, then 2 more for the axe.
  const std::string_view strong = "EnemyInitializer: {initialLevel: 500, isExpIsAlways1: true}";
  Lay({Road(0, 400), Place("Track/SlashPad", 0, 40), Place("Units/RedEnemy", -3, 58, strong),
       Place("Units/RedEnemy", 3, 62, strong), Place("Track/AxePad", 0, 100), Place("Units/RedEnemy", 0, 150, strong),
       Place("Units/Elite", 0, 170, strong), Place("Units/RedEnemy", 0, 190, strong)});
  PlayRun([](Driver& game) {
    RunTo(game, 90);
    EXPECT_EQ(Hero().level, 3);
    RunTo(game, 180);
    EXPECT_EQ(Hero().level, 5) << "the axe stops in the elite";
    EXPECT_EQ(TimeManager::timeScale(), 1);
  });
}

TEST_P(RunAtFrameRateTest, NothingIsSkippedEvenOnARope) {
  // The hero starts at 1, so 12 enemies make 13, and the 8 at rope height make 21. At 20 frames a
  // second the steps are longest, and a body could be jumped over.
  Lay({Road(0, 300), Place("Units/EnemyUnit", 0, 20, "EnemyDuplicator: {count: 12}"),
       Place("Items/Coin", 0, 55, "ItemDuplicator: {count: 6}"), Place("Track/RopeSwing", 0, 90),
       "{from: Prefabs/Units/EnemyUnit, position: [0, 3.5, 125], EnemyDuplicator: {count: 8}}"});
  PlayRun([](Driver& game) {
    RunTo(game, 85);
    EXPECT_EQ(Hero().level, 13);
    EXPECT_EQ(game.State()["coins"].ToInt(), 6);
    RunTo(game, 200);
    EXPECT_EQ(Hero().level, 21);
  });
}

TEST_P(RunAtFrameRateTest, AHammerThrowsTheHeroToItsDeath) {
  Lay({Road(0, 300),
       Place("Track/Hammer", 0, 40, "children: [{at: Swing, AI_Hammer: {_range: 1, _cycleTime: 1000}}]")});
  PlayRun([](Driver& game) {
    game.Until("playerPhase", "HAMMER_HIT_R", 5);
    game.Until("playerPhase", "DEAD", 3);
    EXPECT_NEAR(HeroPosition().x, 10, 0.01f);
    EXPECT_EQ(BattleManager::DieCountInThisStage(), 1);
  });
}

TEST_F(RunTest, AMoveThatOutlivesTheHeroLeavesItDead) {
  for (const char* pad : {"Track/JumpPad", "Track/DashPad", "Track/Rail", "Track/RopeSwing"}) {
    SCOPED_TRACE(pad);
    // The kill zone lies 12 units behind the pad, so the hero dies while the move is still
    // carrying it.
    Lay({Road(0, 300), Place(pad, 0, 30), Place("Track/ForceKillZone", 0, 42)});
    PlayRun([](Driver& game) {
      game.Until("phase", "DEAD", 5);
      // The wait ends early if the phase leaves DEAD, so a false result means that it held for the
      // full five seconds.
      EXPECT_FALSE(game.WaitFor([] { return Hero().Phase() != DEAD; }, 5));
    });
  }
}

}  // namespace
