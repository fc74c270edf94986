/*
 * Starts the game from saves, preferences and remote values at the limits of `int`, and lets
 * autoplay show that there is still a stage to play. The seeds are written before each launch,
 * except for the remote values, which are written while the game is already running. Results are
 * read from the state that Play returns or from within the script.
 */
#include <climits>

#include "app/save/UserData.h"
#include "app/statics/Helper.h"
#include "app/statics/RemoteConfig.h"
#include "playtest/Autoplay.h"
#include "support/game/GameTest.h"

using namespace Engine;
using namespace Korvel::Statics;

namespace {

using ExtremeNumbersJourney = GameTest;

// Zero catches division and empty ranges, and the two ends catch overflow: INT_MIN cannot be
// negated, and nothing can be added to INT_MAX.
constexpr int EXTREMES[] = {0, INT_MIN, INT_MAX};

TEST_F(ExtremeNumbersJourney, InTheSaveRecordLeaveAStageToPlay) {
  for (const int number : EXTREMES) {
    SCOPED_TRACE(number);
    SeedUser({{"stage", number}, {"coin", number}, {"skin", number}, {"item", number}, {"adimpressionCount", number}});
    const Node state = Play([](Driver& game) { Playtest::Autoplay(game); });
    EXPECT_GE(state["stage"].ToInt(), 1);
    EXPECT_GE(state["coins"].ToInt(), 0);
  }
}

TEST_F(ExtremeNumbersJourney, AStartLevelBelowTheFirstIsTheFirst) {
  SeedUser({{"stage", 8}, {"coin", 2000}});
  SeedPrefs({{"UpgradeStartLevel", INT_MIN}});
  Play([](Driver& game) {
    // The level is read only after loading has finished.
    game.Until("loaded", "true");
    EXPECT_EQ(Quorbit::Common::UserData::UpgradeStartLevel(), 1);
    EXPECT_EQ(Playtest::Autoplay(game)[0]["outcome"].ToText(), "won");
  });
}

TEST_F(ExtremeNumbersJourney, UpgradesAtTheTopOfTheRangeLeaveAStageToPlay) {
  SeedUser({{"stage", 8}, {"coin", 2000}});
  SeedPrefs({{"UpgradeStartLevel", INT_MAX}, {"UpgradeOfflineReward", INT_MAX}, {"UpgradeBossCritical", INT_MAX}});
  // One entry in the result means that one stage was played to an outcome, whichever it was.
  Play([](Driver& game) { EXPECT_EQ(Playtest::Autoplay(game).Size(), 1); });
}

TEST_F(ExtremeNumbersJourney, InEveryRemoteValueLeaveAStageToPlay) {
  for (const int number : EXTREMES) {
    SCOPED_TRACE(number);
    SeedUser({{"stage", 12}});
    const Node state = Play([this, number](Driver& game) {
      // The values are fetched some frames into the launch.
      LoadTables();
      // The keys come from the tables, which is why they are loaded first. Every key gets the same
      // number, as text.
      Node values = Node::Map();
      for (const std::string& key : DataBase::GetKeys<RemoteConfig>()) values.Set(key, std::to_string(number));
      dataFolder.Write("remote_config.json", values.ToJson());

      Playtest::Autoplay(game);
      // Checked after the play to prove that the file was really fetched. Otherwise the run could
      // pass on default values.
      EXPECT_EQ(GetRemoteConfigValue(RemoteConfig::BOSS_LEVEL_MIN), std::to_string(number));
    });
    EXPECT_GE(state["coins"].ToInt(), 0);
  }
}

}  // namespace
