// Whatever stops the game, and whichever step of a save fails, the next start finds every file whole, old or new.
#include <csignal>
#include <random>
#include <set>

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "journeys/FaultyDisk.h"
#include "playtest/Autoplay.h"
#include "support/game/GameTest.h"

using namespace Engine;
using testing::IsEmpty;

namespace {

class CrashJourney : public GameTest {
 protected:
  /// The files that the game could not read, and kept aside.
  std::vector<std::string> DamagedFiles() const {
    std::vector<std::string> names = dataFolder.Names();
    std::erase_if(names, [](const std::string& name) { return name.find(".damaged") == name.npos; });
    return names;
  }

  /// Starts the game and looks at what it found. An error line fails the test.
  int StageAtTheNextStart() {
    const Node state = PlayLoaded([](Driver& game) { game.Wait(1); });
    EXPECT_THAT(DamagedFiles(), IsEmpty());
    return state["stage"].ToInt().value_or(0);
  }

  void Restore(const TemporaryFolder& copy) {
    dataFolder.Clear();
    dataFolder.CopyFrom(copy);
  }
};

TEST_F(CrashJourney, KilledAtAnyMomentTheGameFindsEveryFileWholeAtTheNextStart) {
  std::mt19937 random(2026);
#ifdef __SANITIZE_ADDRESS__
  constexpr useconds_t LATEST = 15'000'000;  // The game runs several times slower.
#else
  constexpr useconds_t LATEST = 2'500'000;
#endif
  std::uniform_int_distribution<useconds_t> moment(0, LATEST);
  int stage = 1;
  for (int kill = 0, kills = Soaked(16); kill < kills; ++kill) {
    SCOPED_TRACE(fmt::format("kill {}", kill));
    std::fflush(nullptr);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      options.seed = kill;
      try {
        Driver driver(options);
        for (;;) {
          Playtest::Autoplay(driver, {.stages = 2});
          driver.Monkey(5);
        }
      } catch (...) {
      }
      std::_Exit(EXIT_FAILURE);
    }
    usleep(moment(random));
    ::kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself";

    const int found = StageAtTheNextStart();
    EXPECT_GE(found, stage) << "a stage that was saved is lost";
    stage = std::max(found, stage);
    if (HasFailure()) return;
  }
  EXPECT_GT(stage, 3) << "the game was hardly killed while it played";
}

TEST_F(CrashJourney, EachStepOfTheSavesAtAStageEndMayFailAndEveryFileStaysWhole) {
  SeedUser({{"stage", 4}, {"coin", 300}});
  Play([](Driver& game) { game.Until("loaded", "true"); });  // It writes what a first start writes.
  const TemporaryFolder before, results;
  before.CopyFrom(dataFolder);
  const DateTime now = options.now;

  const auto playAStage = [&](std::optional<int> failing) {
    Restore(before);
    options.now = now;
    Play([&](Driver& game) {
      game.Until("loaded", "true");
      FaultyDisk::Arm(dataFolder.Path(), failing);
      Playtest::Autoplay(game);
      game.Wait(3);
      FaultyDisk::Disarm();
      const auto failed = FaultyDisk::Failed();
      results.Write("count", std::to_string(FaultyDisk::Count()));
      results.Write("failed", failed ? std::to_string(static_cast<int>(*failed)) : "");
      EXPECT_EQ(failed.has_value(), failing.has_value());
      TakeErrors();  // Each failure is logged.
    });
  };

  playAStage(std::nullopt);
  const int steps = std::stoi(results.Read("count"));
  EXPECT_GT(steps, 12) << "too few steps: the test looks at the wrong folder";
  // The short form fails a sample of the steps, spread over all of them.
  const int stride = std::max(steps / Soaked(10), 1);
  std::set<std::string> kinds;
  for (int step = stride / 2; step < steps && !HasFailure(); step += stride) {
    SCOPED_TRACE(fmt::format("step {} of {}", step, steps));
    playAStage(step);
    kinds.insert(results.Read("failed"));
    const int stage = StageAtTheNextStart();
    EXPECT_TRUE(stage == 4 || stage == 5) << stage;
  }
  EXPECT_EQ(kinds.size(), 4) << "each kind of operation failed once at least";
}

}  // namespace
