/*
 * Plays the real stages from launch through the automatic player and checks how they end. The long
 * test polls the hero on each frame while ten stages run, collects what it saw as names, and
 * compares the collection once the runs are over. The other two seed a saved stage before the
 * launch, because they check which stage number a death or a defeat leaves behind.
 */
#include <gmock/gmock.h>

#include "RunTest.h"
#include "app/save/User.h"
#include "battle/player/PlayerSkillObject.h"
#include "battle/stage/WaveInfo.h"
#include "engine/core/Enum.h"
#include "playtest/Autoplay.h"
#include "playtest/Widgets.h"

using namespace Engine;
using namespace Quorbit;
using namespace testing;
using Korvel::Core::User;

namespace {

/// What the hero went through in the runs, frame by frame.
struct Sightings {
  std::set<std::string> seen;
  // Starts at ground level, so it moves only when a running hero is below 0; higher ground does
  // not show here.
  float lowestOnFoot = 0;

  void Watch() {
    // Frames pass outside a battle too, so existence is checked before the battle is dereferenced.
    if (!BattleManager::Exists() || Battle().phase != E_GamePhase::RUNNING) return;
    const Player& hero = *Battle().player;
    seen.emplace(EnumName(hero.Phase()));
    // Both bonus worlds set the same flag; the good one lies further out in x.
    if (hero.IsAnotherDimension()) {
      seen.emplace(hero.Owner().Position().x > WaveInfo::anotherDimensionPosX ? "BONUS_WORLD_GOOD" : "BONUS_WORLD");
    }
    if (FindActive<PlayerSkillObject>()) seen.emplace("AXE");
    if (hero.Phase() == E_PlayerPhase::RUNNING) lowestOnFoot = std::min(lowestOnFoot, hero.Owner().Position().y);
  }
};

TEST_P(RunAtFrameRateTest, TheFirstTenStagesAreWonWithEveryMoveAndBothPortals) {
  Play([](Driver& game) {
    game.Until("loaded", "true");
    Sightings sightings;
    game.SetFrameWatcher([&sightings] { sightings.Watch(); });
    const Node runs = Playtest::Autoplay(game, {.stages = 10});
    for (int stage = 1; stage <= 10; ++stage) {
      EXPECT_EQ(runs[stage - 1]["outcome"].ToText(), "won") << "stage " << stage;
    }
    // A superset, since phases such as RUNNING are seen as well.
    EXPECT_THAT(sightings.seen,
                IsSupersetOf({"JUMPPING", "JUMPPING_ILSUM", "DASHING", "AXE", "GRINDRAIL", "GRINDRAIL_EXIT",
                              "ROPESWING", "WALL_RIDING_L_ING", "WALL_RIDING_L_EXIT", "WALL_RIDING_R_ING",
                              "WALL_RIDING_R_EXIT", "BONUS_WORLD", "BONUS_WORLD_GOOD"}));
    EXPECT_GT(sightings.lowestOnFoot, -0.01f) << "through the ground";
  });
}

TEST_P(RunAtFrameRateTest, ARealHoleOffersARevivalAndThenToSkipTheStage) {
  SeedUser({{"stage", 3}});
  Play([](Driver& game) {
    game.Until("loaded", "true");
    // The drag is 260 pixels, about 11.6 units at 22.5 pixels a unit. The finger stays down until
    // the hero is dead.
    const auto steerOff = [&game] {
      game.Press({270, 700});
      game.Move({530, 700});
      game.Until("playerPhase", "DEAD", 30);
      game.Release();
    };
    Playtest::Autoplay(game, {.untilPhase = "RUNNING"});
    steerOff();
    Playtest::Autoplay(game, {.untilPhase = "REVIVE_WAIT", .watchesVideos = true});
    EXPECT_EQ(HeroPosition(), Vec3(0, 0, 476)) << "the next point ahead";
    game.Wait(1);
    game.TapAt({270, 400});
    game.Wait(0.5);
    // The second death in the same stage brings the offer to skip instead of another revival.
    steerOff();
    EXPECT_EQ(BattleManager::DieCountInThisStage(), 2);
    game.Until("widget", "SkipThisLevelView/Window/CLS_Popup/BTN_SkipAD", 2);
    game.Tap("SkipThisLevelView/Window/CLS_Popup/BTN_NoThanks");
    game.Until("phase", "FALLDEAD", 1);
    Playtest::Autoplay(game, {.untilPhase = "LOBBY"});
    EXPECT_EQ(User::Stage(), 3);
  });
}

// Past the finish line, so the stage counts.
TEST_F(RunTest, AnUnsteeredHeroIsBeatenAtTheEndOfTheFourthStage) {
  SeedUser({{"stage", 4}});
  Play([](Driver& game) {
    game.Until("loaded", "true");
    const Node runs = Playtest::Autoplay(game, {.steers = false});
    EXPECT_EQ(runs[0]["outcome"].ToText(), "beaten");
    EXPECT_EQ(User::Stage(), 5);
  });
}

}  // namespace
