#include "playtest/Autoplay.h"
#include "support/game/GameTest.h"

namespace {

using LongPlayJourney = GameTest;

/// The stages come round again after this many, and each comes with objects of its own.
constexpr int CYCLE = 20;

#ifdef __SANITIZE_ADDRESS__
// Its bookkeeping takes memory that is not the game's, and its pace allows one round of stages, from the first.
constexpr bool COUNTS_MEMORY = false;
constexpr int FIRST_STAGES = 0;
#else
constexpr bool COUNTS_MEMORY = true;
constexpr int FIRST_STAGES = CYCLE;
#endif

TEST_F(LongPlayJourney, StageAfterStageLeavesObjectsAndMemoryFlat) {
  Play([](Driver& game) {
    const auto measure = [&game](int stages) {
      if (stages > 0) Playtest::Autoplay(game, {.stages = stages});
      game.Until("phase", "LOBBY");
      game.Wait(3);
      return std::pair(game.State()["objects"].Double(), game.TakeTimings()["rssMb"].Double());
    };
    const auto [objects, megabytes] = measure(FIRST_STAGES);
    // With QUORBIT_SOAK=9, two hundred stages in all.
    const int later = Soaked(CYCLE);
    const auto [objectsLater, megabytesLater] = measure(later);
    std::printf("after %d stages: %g objects, %g MB; %d stages later: %g objects, %g MB\n", FIRST_STAGES, objects,
                megabytes, later, objectsLater, megabytesLater);
    EXPECT_LE(objectsLater, objects * 1.1);
    if (COUNTS_MEMORY) {
      EXPECT_LE(megabytesLater, megabytes * 1.1);
    }
  });
}

}  // namespace
