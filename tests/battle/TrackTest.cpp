/*
 * Lays short tracks out of prefabs, lets the hero run along them and reads what each thing did to
 * positions, levels, coins and materials. A test lays its whole wave first and does its checks
 * inside the PlayRun script, where RunTo, Wait and Step move the run on. PlacesOf sorts by z, so
 * that an index stands for a known thing.
 */
#include "RunTest.h"
#include "app/save/User.h"
#include "battle/objects/BattleItem.h"
#include "battle/objects/Walls.h"
#include "battle/stage/PlaneEnemy.h"
#include "battle/units/Enemy.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using namespace Engine;
using namespace Quorbit;

namespace {

using TrackTest = RunTest;

/// Where the active things of a kind stand before the finish line, nearest first.
template <class T>
std::vector<Vec3> PlacesOf() {
  std::vector<Vec3> places;
  for (const T* thing : FindAllActive<T>()) {
    if (thing->Owner().Position().z < 200) places.push_back(thing->Owner().Position());
  }
  std::ranges::sort(places, {}, [](Vec3 place) { return place.z; });
  return places;
}

TEST_F(TrackTest, RowsFollowTheirShapes) {
  const struct {
    const char* shape;
    Vec3 third;  // From the head of the row.
  } rows[] = {
      {"STRAIGHT", {0, 0, 7}},        {"S_LEFT", {-0.91f, 0, 7}},     {"S_RIGHT", {0.91f, 0, 7}},
      {"S_LEFT_SIN", {-2.15f, 0, 7}}, {"S_RIGHT_SIN", {2.15f, 0, 7}}, {"JUMP", {0, 3.62f, 7.2f}},
      {"JUMP_L", {-1, 3.62f, 7.2f}},  {"JUMP_R", {1, 3.62f, 7.2f}},
  };
  // Heads stand 10 apart and no third coin lies more than 7.2 past its head, so rows do not mix
  // when sorted by z: coins 3 to 5 belong to the head at z 30.
  const auto headOf = [](size_t row) { return 20 + 10 * static_cast<float>(row); };
  std::vector<std::string> wave{Road(0, 200)};
  for (size_t i = 0; i < std::size(rows); ++i) {
    wave.push_back(Place("Items/Coin", 0, headOf(i),
                         fmt::format("ItemDuplicator: {{count: 3, lineShape: {}, lineCurve_Amplitude: 2, "
                                     "lineCurve_WaveLength: 2}}",
                                     rows[i].shape)));
  }
  wave.push_back(Place("Units/EnemyUnit", 0, 110, "EnemyDuplicator: {count: 3, lineShape: JUMP}"));
  Lay(wave);
  PlayRun([&](Driver&) {
    const auto coins = PlacesOf<BattleItem>();
    ASSERT_EQ(coins.size(), 3 * std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
      EXPECT_LT(glm::distance(coins[3 * i + 2], FORWARD * headOf(i) + rows[i].third), 0.01f) << rows[i].shape;
    }
    const auto fighters = PlacesOf<Enemy>();
    ASSERT_EQ(fighters.size(), 2u) << "the head of a jumping row stays away";
    // This one is second in its row, at half the height of the third: 3.62 / 2 = 1.81.
    EXPECT_NEAR(fighters[0].y, 1.81f, 0.01f);
  });
}

TEST_F(TrackTest, EachThingGivesOrTakesItsDue) {
  const struct {
    const char* prefab;
    const char* fields;
    int levels, coins;
  } things[] = {
      {"Units/EnemyUnit", "EnemyDuplicator: {count: 21, isTailBonus: true, _basicInterval: 1}", 25, 0},
      {"Units/EliteThrow", "", 40, 0},
      {"Units/CoinEnemy", "", 0, 3},
      {"Items/Coin", "ItemDuplicator: {count: 4}", 0, 4},
      {"Track/Spikes", "", -10, 0},
      {"Track/FlamePillar", "", -10, 0},
      {"Track/Crates", "", 0, 0},
      {"Track/BrickWall", "", 0, 0},
      {"Track/BrickWall", "EnemyInitializer: {initialLevel: 99}", -10, 0},
  };
  // The row of 21 has to be used up by the time of the reading, 30 past its head.
  constexpr float SPACING = 60;
  std::vector<std::string> wave{Road(0, 620)};
  float z = 0;
  for (const auto& thing : things) wave.push_back(Place(thing.prefab, 0, z += SPACING, thing.fields));
  Lay(wave);
  PlayRun([&](Driver& game) {
    float place = 0;
    for (const auto& thing : things) {
      const int level = Hero().level, coins = Korvel::Core::User::Coin();
      // Stops halfway to the next thing, at 90, 150 and so on, so that the difference belongs to
      // this one alone.
      RunTo(game, (place += SPACING) + SPACING / 2);
      EXPECT_EQ(Hero().level - level, thing.levels) << thing.prefab;
      EXPECT_EQ(Korvel::Core::User::Coin() - coins, thing.coins) << thing.prefab;
    }
  });
}

TEST_F(TrackTest, AFireBulletBreaksTheWallsOnItsWay) {
  Lay({Road(0, 200), Place("Track/BrickWall", 3, 105), Place("Track/Crates", 3, 115),
       Place("Units/FireBulletStrong", 3, 125)});
  PlayRun([](Driver& game) {
    // The bullet starts beyond both walls and comes towards the hero, so it meets the crates at
    // 115 before the bricks at 105. A wall that was hit stays active, which is why it can still be
    // found here.
    game.Wait(2.5);
    EXPECT_TRUE(FindAllActive<AI_Wall>().at(0)->IsHit());
    EXPECT_TRUE(FindAllActive<Wall_Breakable>().at(0)->IsHit());
    game.Wait(1);
    EXPECT_TRUE(FindAllActive<Wall_Fragments>().empty());
  });
}

TEST_F(TrackTest, AnEnemySlidesAboutItsOwnLine) {
  Lay({Road(0, 200), Place("Units/MovingEnemy", 1, 120)});
  PlayRun([](Driver& game) {
    // The line is x 1 and the swing 3 to each side, which gives -2 and 4. Starting both at 0
    // cannot change the result, as 0 lies between them.
    float left = 0, right = 0;
    // Ends 20 short of the enemy, because at(0) throws once there is none left to find.
    while (HeroPosition().z < 100) {
      game.Step();
      const float x = PlacesOf<Enemy>().at(0).x;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    EXPECT_NEAR(left, -2, 0.1f);
    EXPECT_NEAR(right, 4, 0.1f);
  });
}

TEST_F(TrackTest, WithLowGraphicsFightersAreFlatAndOnlyTheBeatenTurnGrey) {
  using Ingame::PlaneEnemy::PlaneEnemyRenderer;
  SeedPrefs({{"ud_fc", 0}});
  Lay({Road(0, 200), Place("Units/EnemyUnit", 0, 30), Place("Units/EnemyUnit", 0, 100)});
  PlayRun([](Driver& game) {
    // Just past the first fighter, with the second still 69 ahead.
    RunTo(game, 31);
    std::multiset<float> greys;
    for (const auto* flat : FindAllActive<PlaneEnemyRenderer>()) {
      greys.insert(flat->Owner().Get<Renderer>()->SharedMaterial()->grayscale);
    }
    // Two different values also show that the fighters do not share one material, which would give
    // both the same grey. A multiset ignores the order in which they are found but still counts
    // them.
    EXPECT_EQ(greys, (std::multiset<float>{0, 1}));
  });
}

}  // namespace
