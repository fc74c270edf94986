#include "support/game/GameTest.h"

namespace {

using MonkeyTest = GameTest;

TEST_F(MonkeyTest, BreaksNothingFromAnyStage) {
  for (const int stage : {1, 7, 23}) {
    SCOPED_TRACE(stage);
    options.seed = stage;
    SeedUser({{"stage", stage}, {"coin", 400 * stage}});
    Play([](Driver& game) {
      game.Monkey(90);
      game.Until("loaded", "true");
    });
  }
}

TEST_F(MonkeyTest, TheSameSeedGivesTheSameRunDrawnOrNot) {
  const Playtest::Options start = options;
  const auto endOfRun = [&](uint64_t seed, bool takesShots) {
    const TemporaryFolder freshSave;
    options = start;
    options.dataFolder = freshSave.Path();
    options.seed = seed;
    const Engine::Node state = Play([&](Driver& game) {
      for (int stretch = 0; stretch < 4; ++stretch) {
        game.Monkey(15);
        if (takesShots) game.Shot(freshSave.PathOf("shot.png"));
      }
    });
    return state.ToJson() + freshSave.Read("prefs.json");
  };
  const std::string run = endOfRun(5, false);
  EXPECT_EQ(endOfRun(5, true), run);
  EXPECT_NE(endOfRun(6, false), run);
}

}  // namespace
