#include "playtest/Autoplay.h"
#include "support/game/GameTest.h"

namespace {

using LongPlayJourney = GameTest;

#ifdef __SANITIZE_ADDRESS__
// Its bookkeeping takes memory that is not the game's, and its pace allows fewer stages.
constexpr bool COUNTS_MEMORY = false;
constexpr int FIRST_STAGES = 10;
#else
constexpr bool COUNTS_MEMORY = true;
constexpr int FIRST_STAGES = 20;
#endif

TEST_F(LongPlayJourney, StageAfterStageLeavesObjectsAndMemoryFlat) {
  Play([](Driver& game) {
    const auto measure = [&game](int stages) {
      Playtest::Autoplay(game, {.stages = stages});
      game.Wait(3);
      return std::pair(game.State()["objects"].Double(), game.TakeTimings()["rssMb"].Double());
    };
    const auto [objects, megabytes] = measure(FIRST_STAGES);
    // With QUORBIT_SOAK=9, two hundred in all.
    const auto [objectsLater, megabytesLater] = measure(Soaked(FIRST_STAGES));
    std::printf("after %d stages: %g objects, %g MB; %d stages later: %g objects, %g MB\n", FIRST_STAGES, objects,
                megabytes, Soaked(FIRST_STAGES), objectsLater, megabytesLater);
    EXPECT_LE(objectsLater, objects * 1.1);
    if (COUNTS_MEMORY) {
      EXPECT_LE(megabytesLater, megabytes * 1.1);
    }
  });
}

}  // namespace
