/*
 * Casts and overlaps a unit box against spawned colliders and compares the results with plain
 * geometry. No frame runs in between, so queries must see objects as they were just placed,
 * changed or destroyed.
 */
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr Vec3 HALF{0.5f};

class CastTest : public EngineTest {
 protected:
  /// How far a unit box gets on the ground layer, or -1 when it meets nothing.
  static float Cast(Vec3 center, Vec3 direction, float distance) {
    // The distance is the way the box travels, so its own half size is already taken off.
    const auto hit = Physics::CastBox(center, HALF, direction, distance, LayerMask::Named("Ground"));
    return hit ? hit->distance : -1;
  }
};

TEST_F(CastTest, FindsALongFloorEverywhereAndGlidesAlongIt) {
  Spawn("{layer: Ground, position: [0, -0.2, 1300], BoxCollider: {size: [9, 1, 600]}}");
  Random random(1);
  for (int i = 0; i < 2000; ++i) {
    const Vec3 standing{random.Range(-4.9f, 4.9f), 0.8f, random.Range(1000.0f, 1600.0f)};
    // The floor's top is at 0.3, so a box centred at 0.8 touches it. Lifted by 1 it falls exactly
    // 1, and gliding sideways it is not stopped by the floor.
    ASSERT_NEAR(Cast(standing + UP, -UP, 1.05f), 1, 1e-5);
    ASSERT_EQ(Cast(standing, RIGHT, 3), -1);
  }
  // The floor ends at 4.5 and the box reaches 0.5 further: 5.01 just misses.
  EXPECT_EQ(Cast({5.01f, 2, 1300}, -UP, 5), -1);
}

TEST_F(CastTest, StopsAtTheNearestSurfaceOfEachShape) {
  // The target stands at 10. The first box has its face at 9, less 0.5 makes 8.5. The sphere
  // raised by 3.5 is met 3 below its centre: 10 - 4 - 0.5 = 5.5. The last sphere is missed, as the
  // box's edge passes 1.27 from its centre.
  const std::pair<const char*, float> CASES[] = {
      {"BoxCollider: {size: 2}", 8.5f},
      {"BoxCollider: {size: 2, trigger: true, center: [1, 0, 0]}, scale: 2", 9.5f},
      {"BoxCollider: {size: 2}, rotation: [0, 45, 0]", 9.5f - std::sqrt(2.0f)},
      {"SphereCollider: {radius: 5, center: [0, 3.5, 0]}", 5.5f},
      {"CapsuleCollider: {radius: 1, height: 6, axis: X}", 6.5f},
      {"SphereCollider: {radius: 1, center: [0, 1.4, 1.4]}", -1},
  };
  // Must lose to the nearer target; the case that expects a miss casts only 20 to stay short of
  // it.
  Spawn("{layer: Ground, position: [30, 0, 0], BoxCollider: {}}");
  Spawn("{layer: Item, position: [2, 0, 0], BoxCollider: {}}");
  for (const auto& [fields, distance] : CASES) {
    Object& target = Spawn(fmt::format("{{layer: Ground, position: [10, 0, 0], {}}}", fields));
    EXPECT_NEAR(Cast(Vec3(0), RIGHT, distance < 0 ? 20 : 40), distance, 1e-3) << fields;
    target.DestroyNow();
  }
}

TEST_F(CastTest, PassesOverWhatItStartsInButNotWhatItStartsAgainst) {
  Spawn("{layer: Ground, position: [1, 0, 0], BoxCollider: {size: [1, 9, 9]}}");
  // The face is at 0.5: from 0.2 the box begins inside and passes, from 0 it begins in touch and
  // gets nowhere.
  EXPECT_EQ(Cast({0.2f, 0, 0}, RIGHT, 2), -1);
  EXPECT_NEAR(Cast(Vec3(0), RIGHT, 2), 0, 1e-5);
  EXPECT_EQ(Cast(Vec3(0), -UP, 2), -1);
}

TEST_F(CastTest, OverlapsSeeTheSceneAsItIsNow) {
  const LayerMask pushers = LayerMask::Named("Pusher");
  Object& root = Spawn("children: [{layer: Pusher, BoxCollider: {trigger: true}, repeat: 3}]");
  Collider* found[4];
  EXPECT_EQ(Physics::OverlapBox(Vec3(0), HALF, pushers, found).size(), 3u);
  EXPECT_EQ(Physics::OverlapBox(Vec3(0), HALF, pushers, std::span(found, 2)).size(), 2u);

  root.Child(0)->SetActive(false);
  root.Child(1)->SetLayer(Layer::Named("Item"));
  root.SetPosition({5, 0, 0});
  EXPECT_EQ(Physics::OverlapBox(Vec3(0), HALF, pushers), nullptr);
  ASSERT_EQ(Physics::OverlapBox({5, 0, 0}, HALF, pushers, found).size(), 1u);
  EXPECT_EQ(&found[0]->Owner(), root.Child(2));

  // 10 wide around 5, it reaches back to 0.
  root.Child(2)->Get<BoxCollider>()->SetSize(Vec3(10));
  EXPECT_NE(Physics::OverlapBox(Vec3(0), HALF, pushers), nullptr);
}

}  // namespace
