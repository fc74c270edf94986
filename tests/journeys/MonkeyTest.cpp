/*
 * Lets random input loose on the game and checks what is left afterwards. One test does so from
 * several starting points and then has autoplay finish a stage; the other repeats runs by seed and
 * compares everything they leave behind. Both depend on each run getting a data folder without
 * traces of the one before.
 */
#include <map>

#include "playtest/Autoplay.h"
#include "support/game/GameTest.h"

namespace {

using MonkeyTest = GameTest;

TEST_F(MonkeyTest, BreaksNothingFromAnyStartAndAutoplayCarriesOnAfterIt) {
  struct Start {
    const char* name;
    int stage;
    // Runs in the launched game and brings it to the starting point, where the save alone does
    // not.
    std::function<void(Driver&)> prologue;
  };
  const Start starts[] = {
      {"a fresh save", 1, [](Driver&) {}},
      {"the middle of the campaign", 23, [](Driver&) {}},
      {"the town", 1, [](Driver& game) { Playtest::Autoplay(game, {.untilPhase = "IDLE_ENTER"}); }},
      {"a raid", 7,
       [](Driver& game) {
         game.Until("loaded", "true");
         game.Wait(1);
         game.Tap("CLS_BossRaid");
         game.Wait(1);
         game.Tap("BTN_Challenge");
         game.Until("phase", "BS_INTRODUCE");
       }},
  };
  int seed = 0;
  for (const Start& start : starts) {
    SCOPED_TRACE(start.name);
    // Clearing comes before the seeding, which writes into this same folder.
    dataFolder.Clear();
    options.seed = ++seed;
    SeedUser({{"stage", start.stage}, {"coin", 400 * start.stage}});
    SeedPrefs({{"bs_ticket", 2}});
    Play([&start](Driver& game) {
      start.prologue(game);
      game.Monkey(90);
      EXPECT_EQ(Playtest::Autoplay(game).Size(), 1);
    });
  }
}

TEST_F(MonkeyTest, TheSameSeedGivesTheSameRunDrawnOrNot) {
  // Each run begins from this copy, so that nothing a previous run did to the options carries
  // over.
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
    // And every file that it left, the log of events among them.
    std::map<std::string, std::string> files;
    // The picture is left out because only one of the compared runs takes it. The map sorts by
    // name, so the order of the folder's listing has no effect.
    for (const std::string& name : freshSave.Names()) {
      if (name != "shot.png") files[name] = freshSave.Read(name);
    }
    EXPECT_GE(files.size(), 5);
    std::string run = state.ToJson();
    for (const auto& [name, bytes] : files) run += "\n" + name + ": " + bytes;
    return run;
  };
  const std::string run = endOfRun(5, false);
  EXPECT_EQ(endOfRun(5, true), run);
  // A different seed must give a different run, or the equality above would prove nothing.
  EXPECT_NE(endOfRun(6, false), run);
}

}  // namespace
