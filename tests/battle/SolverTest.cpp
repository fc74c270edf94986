/*
 * Checks how a box-shaped walker moves among colliders. The fixture's constructor spawns a fresh
 * scene for each test, which then asks one const solver for a move, a ground check or a push and
 * compares the answer. Positions are those of the feet: on the floor, whose top is at 0, y is 0.
 */
#include "battle/player/PlayerMovement.h"
#include "support/EngineTest.h"

using namespace Engine;
using Quorbit::PlayerMovement;

namespace {

class SolverTest : public EngineTest {
 protected:
  // A full size, not a half: the wall's face is at x 5 and the box stops at 4.5.
  static constexpr Vec3 BOX{1};

  /// A floor up to z 10, with a ledge on its left, a wall on its right and two pushers.
  SolverTest() {
    Spawn(R"(
children:
  - {layer: Ground, position: [0, -0.5, -20], BoxCollider: {size: [40, 1, 60]}}
  - {layer: Ground, position: [-6, 0.4, 5], BoxCollider: {size: [2, 0.8, 4]}}
  - {layer: Ground, position: [6, 2, 0], BoxCollider: {size: [2, 4, 10]}}
  - {layer: Pusher, position: [0, 1, -10], BoxCollider: {size: [2, 2, 2], trigger: true}}
  - {layer: Pusher, position: [0, 1, -30], BoxCollider: {size: [30, 2, 2], trigger: true}}
)");
  }

  const PlayerMovement solver{0.5f, 0.5f};
};

TEST_F(SolverTest, MovesOverStepsAndEdgesAndUpToWalls) {
  // The ledge spans z 3 to 7, with its top at 0.8. Between z 2.3 and 2.7 the front of the box goes
  // from 2.8 to 3.2, so it climbs. In the air at y 0.5 it is not lifted onto the ledge.
  const struct {
    const char* what;
    bool isInAir;
    Vec3 start, target, end;
    bool isGrounded, meetsWall;
  } moves[] = {
      {"standing", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, true, false},
      {"thrown back", false, {0, 0, 0}, {0, 0, -0.5f}, {0, 0, -0.5f}, true, false},
      {"off the end", false, {0, 0, 10.2f}, {0, 0, 10.7f}, {0, 0, 10.7f}, false, false},
      {"up a step", false, {-6, 0, 2.3f}, {-6, 0, 2.7f}, {-6, 0.8f, 2.7f}, true, false},
      {"into a wall", false, {0, 0, 0}, {9, 0, 0.4f}, {4.5f, 0, 0.4f}, true, true},
      {"away from a wall", false, {4.5f, 0, 0}, {3, 0, 0.4f}, {3, 0, 0.4f}, true, false},
      {"rising past a ledge", true, {-6, 0.2f, 4}, {-6, 0.5f, 4.4f}, {-6, 0.5f, 4.4f}, false, false},
      {"falling", true, {0, 5, 0}, {0, 3, 1}, {0, 3, 1}, false, false},
      {"falling fast", true, {0, 5, 0}, {0, -9, 1}, {0, 0, 1}, true, false},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.what);
    const auto result = move.isInAir ? solver.MoveInAir(move.start, move.target, BOX)
                                     : solver.MoveOnGround(move.start, move.target, BOX);
    EXPECT_LT(glm::distance(result.position, move.end), 0.01f);
    EXPECT_EQ(result.isGrounded, move.isGrounded);
    EXPECT_EQ(result.isWallCollided, move.meetsWall);
  }
}

TEST_F(SolverTest, OnlySunkenFeetCountAsGrounded) {
  EXPECT_FALSE(solver.CheckGrounded({0, 0, 0}, BOX, 0.5f));
  EXPECT_TRUE(solver.CheckGrounded({0, -0.6f, 0}, BOX, 0.5f));
}

TEST_F(SolverTest, PushersPushAwayFromTheirMiddleByFiveAtMost) {
  EXPECT_FALSE(solver.CheckPushed({0, 0, 0}, BOX));
  // The push is added to the position: half the pusher's width, 1, and half the box's, 0.5, turn
  // -0.2 into -1.7.
  EXPECT_NEAR(solver.CheckPushed({-0.2f, 0, -10}, BOX).value().x, -1.7f, 0.001f);
  // The same sum would be 15.5 here, so the cap decides and 1 becomes 1 + 5.
  EXPECT_NEAR(solver.CheckPushed({1, 0, -30}, BOX).value().x, 6, 0.001f);
}

}  // namespace
