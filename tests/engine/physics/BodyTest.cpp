/*
 * Lets bodies fall, slide and fly over a floor whose top is at height 0 and compares where they
 * end with the sizes of their colliders. Tests spawn objects, push them through Body and let
 * simulated time pass.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class BodyTest : public EngineTest {
 protected:
  Object& floor = Spawn("{layer: Ground, position: [0, -0.5, 0], BoxCollider: {size: [600, 1, 2000]}}");
};

TEST_F(BodyTest, APieceHangsUntilItIsLetLooseAndThenRestsOnTheFloorWhileThatLasts) {
  Object& piece = Spawn(
      "{layer: Debris, position: [0, 5, 0], scale: 2, BoxCollider: {center: [0, 1, 0]}, Body: {kinematic: true}}");
  Body& body = *piece.Get<Body>();
  body.AddImpulse({0, 0, 100});
  RunSeconds(0.5f);
  EXPECT_EQ(piece.Position(), Vec3(0, 5, 0));

  body.SetKinematic(false);
  // At 200 units a second the floor, 1 thick, is crossed in 5 ms, so checks at separate positions
  // could miss it.
  body.AddVelocity({0, -200, 0});
  RunSeconds(5);
  // UP is the collider's centre, so the height holds on whichever side the cube lies: half of 2
  // here, half of 1 after rescaling.
  EXPECT_NEAR(piece.ToWorld(UP).y, 1, 0.05);

  piece.SetLocalScale(Vec3(1));
  RunSeconds(5);
  EXPECT_NEAR(piece.ToWorld(UP).y, 0.5, 0.05);

  // The resting piece must notice that its support is gone.
  floor.SetActive(false);
  RunSeconds(1);
  EXPECT_LT(piece.Position().y, -5);
}

TEST_F(BodyTest, PushesDependOnMassAndDistance) {
  Body& body = *Spawn("{layer: Debris, position: [2, 5, 0], BoxCollider: {}, Body: {mass: 2}}").Get<Body>();
  body.AddExplosionForce(800, {-2, 5, 0}, 3);
  body.AddImpulse({0, 0, 10});
  body.AddExplosionForce(800, {0, 5, 0}, 3);
  // The first blast is too far away. The impulse gives 10 / 2 = 5 along Z. The second blast meets
  // the near face at 1.5 of its radius 3, so half of 800 acts for 0.02 s on mass 2: 4 along X.
  EXPECT_LT(glm::distance(body.Velocity(), Vec3(4, 0, 5)), 1e-4);
}

TEST_F(BodyTest, AWalkerSlidesAlongAWallSmoothlyAndUpright) {
  Spawn("{layer: Town, position: [3, 1, 0], BoxCollider: {size: [1, 4, 200]}}");
  Object& walker =
      Spawn("{layer: Ally, CapsuleCollider: {center: [0, 1, 0]}, Body: {friction: 0, freezeRotation: xyz}}");
  Body& body = *walker.Get<Body>();
  framesPerSecond = 144;
  body.MoveRotation(Euler(0, 45, 0));
  for (int frame = 0; frame < 288; ++frame) {
    const float before = walker.Position().z;
    body.SetVelocity({10, 0, 10});
    RunFrames();
    if (frame < 10) continue;
    // Each frame must advance evenly by 10 / 144, about 0.069, even while the wall blocks X.
    ASSERT_NEAR(walker.Position().z - before, 10.0 / 144, 0.005) << frame;
    ASSERT_LT(walker.Position().x, 2.2) << frame;
  }
  // The wall's face is at 2.5 and the capsule's radius is 0.5.
  EXPECT_NEAR(walker.Position().x, 2, 0.03);
  EXPECT_NEAR(walker.Position().y, 0, 0.03);
  EXPECT_LT(glm::distance(walker.Forward(), Euler(0, 45, 0) * FORWARD), 1e-3);
}

TEST_F(BodyTest, ADynamicBodyGoesOnFromWhereItsTransformIsPut) {
  Object& ball = Spawn("{layer: Debris, position: [0, 20, 0], SphereCollider: {}, Body: {}}");
  for (int frame = 0; frame < 180; ++frame) {
    // Moves the transform by 1 each frame while physics lets the ball fall; neither may undo the
    // other, so Z ends at 180.
    ball.Translate(FORWARD);
    RunFrames();
  }
  EXPECT_LT(glm::distance(ball.Position(), Vec3(0, 0.5f, 180)), 0.05);

  Physics::Teleport(ball, {7, 0.5f, 0});
  RunSeconds(0.2f);
  EXPECT_LT(glm::distance(ball.Position(), Vec3(7, 0.5f, 0)), 0.05);
}

TEST_F(BodyTest, AScaledRagdollFliesCollapsesAndStaysInOnePiece) {
  const std::string bone =
      "layer: Debris, CapsuleCollider: {radius: 0.15, height: 0.6, center: [0, 0.3, 0]}, Body: {kinematic: true, mass: "
      "3}";
  // Doubled braces are literal for fmt, and {0} inserts the bone, whose own braces stay as they
  // are. Hips has no Joint: it is the root of the figure.
  Object& figure = Spawn(fmt::format(R"(
scale: 2
children:
  - {{name: Hips, position: [0, 1, 0], {0}, children: [
      {{name: Chest, position: [0, 0.6, 0], Joint: {{}}, {0}, children: [
        {{name: Head, position: [0, 0.6, 0], Joint: {{}}, {0}}}]}},
      {{name: Leg, rotation: [0, 0, 160], Joint: {{}}, {0}}}]}})",
                                     bone));
  for (Body* body : figure.GetAllInChildren<Body>()) body->SetKinematic(false);
  Object& hips = *figure.FindDescendant("Hips");
  Object& head = *figure.FindDescendant("Head");
  hips.Get<Body>()->AddImpulse({30, 300, 110});
  RunSeconds(1);
  EXPECT_GT(hips.Position().y, 8);
  RunSeconds(7);

  EXPECT_GT(hips.Position().z, 15);
  for (const Object* part : {&hips, &head}) {
    EXPECT_NEAR(part->Position().y, 0.3, 0.3);
    EXPECT_LT(glm::length(part->Get<Body>()->Velocity()), 1);
  }
  // 0.6 at scale 2: the joint has not stretched.
  EXPECT_NEAR(glm::distance(head.Position(), head.Parent()->Position()), 1.2, 1e-3);
  EXPECT_GT((head.LocalRotation() * UP).y, std::cos(50 * DEG_TO_RAD));

  // Takes Head along, while Hips and Leg must go on simulating without them.
  head.Parent()->DestroyNow();
  RunSeconds(0.1f);
}

}  // namespace
