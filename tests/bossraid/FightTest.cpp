/*
 * Plays the end of a boss raid, from the free attack to the result, and checks damage, chests,
 * coins and saved records. Fight does the shared part: it seeds one record and one ticket, goes
 * from the menu to the tap phase and hands over to the test's script. The game ends with the
 * script, so the tests read the save after Fight returns. With 10 for the free attack, 200 for the
 * combo and 10 for a tap, each outcome can be worked out by hand.
 */
#include "bossraid/RaidTest.h"

using namespace Engine;
using namespace Quorbit;
using Korvel::Core::User;
using Playtest::IsVisible;
using testing::ElementsAre;

namespace {

/// The short raid, where every hit is worth the start level of 10: the free attack and the combo come to 210.
class FightTest : public RaidTest {
 protected:
  FightTest() {
    UseSmallBosses();
    SeedVariant(1);
  }

  /// Plays up to the first frame of the tap fight.
  void Fight(int health, const std::function<void(Driver&)>& script) {
    SeedRecords({{1, health, 0}});
    SeedPrefs({{"bs_ticket", 1}});
    Play([&](Driver& game) {
      OpenMenu(game);
      Challenge(game, "BS_ENDGAME_REACH_TO_BOSS");
      // Taken on arrival at the boss, so that coins from the track are left out and those of a
      // critical free attack are counted.
      coinsBefore = User::Coin();
      game.Until("phase", "BS_ENDGAME_FIGHT");
      script(game);
    });
  }

  int Earned() const { return User::Coin() - coinsBefore; }

  int coinsBefore = 0;
};

TEST_F(FightTest, TapsCountForFiveSecondsUnlessTheyCrowdEachOther) {
  Fight(1000, [](Driver& game) {
    // Of each two taps one counts, so 8 give 4 hits. Taps and pauses take about 2.3 seconds; 2.5
    // more make 4.8, still within the five, and the next 0.4 go past them.
    for (int i = 0; i < 4; ++i) {
      game.TapAt({270, 500});
      game.TapAt({270, 500});  // A thirtieth of a second later.
      game.Wait(0.5);
    }
    game.Wait(2.5);
    EXPECT_TRUE(IsVisible("TMP_TapFast"));
    game.Wait(0.4);
    EXPECT_FALSE(IsVisible("TMP_TapFast"));
    game.TapAt({270, 500});
    AwaitResult(game, "BTN_Continue_Defeat");
  });
  EXPECT_THAT(SavedRecords(), ElementsAre(Record{1, 1000 - 210 - 4 * 10, 0}));
}

TEST_F(FightTest, OnlyTheCombosLastHitKills) {
  // 211 outlasts the damage by 1. 210 is used up exactly, which is a kill and refills the health
  // to 1000. 5 is gone after the free attack's 10, yet the kill still waits for the combo.
  for (const auto& [health, outcome] : {std::pair{211, Record{1, 1, 0}}, {210, {1, 1000, 1}}, {5, {1, 1000, 1}}}) {
    Fight(health, [health](Driver& game) {
      EXPECT_EQ(IsVisible("TMP_TapFast"), health > 10) << "a boss that is used up ends the tapping";
      game.Until("phase", "BS_ENDGAME_FINISH");
      game.Wait(2);
      EXPECT_FALSE(Battle().isBossDefeated);
      game.Until("widget", "TMP_DamageDone");
    });
    EXPECT_THAT(SavedRecords(), ElementsAre(outcome));
  }
}

TEST_F(FightTest, ACriticalTapDealsDoubleAndPaysAtOnce) {
  SeedPrefs({{"UpgradeBossCritical", 198}});
  Fight(1000, [this](Driver& game) {
    game.TapAt({270, 500});
    EXPECT_EQ(TextOf("TMP_Damage_Crit"), "20");
    EXPECT_EQ(Earned(), 2 * 20);
    AwaitResult(game, "BTN_Continue_Defeat");
  });
  // The free attack and the one tap are critical, 20 each, while the combo keeps its 200.
  EXPECT_THAT(SavedRecords(), ElementsAre(Record{1, 1000 - 2 * 20 - 200, 0}));
}

TEST_F(FightTest, AChestOnTheThresholdIsPaidOnceHoweverTheCountDownEnds) {
  const auto watch = [](Driver& game) {
    game.Wait(2);
    EXPECT_EQ(TextOf("TMP_DamageDone"), "Damage dealt: 21%");
  };
  const auto hurry = [](Driver& game) { game.Tap("BTN_Continue_Defeat"); };
  const auto leave = [](Driver& game) { game.Pause(1); };
  // The plus turns each lambda into a plain function pointer, which gives the list one element
  // type.
  for (const auto end : {+watch, +hurry, +leave}) {
    // 710 - 210 = 500 is exactly half of 1000, and reaching the threshold is enough. At 71% the
    // boss starts below the first chest's 75%.
    Fight(710, [&](Driver& game) {
      AwaitResult(game, "BTN_Continue_Defeat");
      EXPECT_EQ(Earned(), 0);
      end(game);
      EXPECT_EQ(Earned(), CHEST) << "the second; the first was open before";
      game.Wait(3);
      EXPECT_EQ(Earned(), CHEST);
    });
  }
  // Starts on the threshold and ends at 290, still above 25%, so no chest is due: the one at half
  // belongs to the raid that reached it.
  Fight(500, [this](Driver& game) {
    AwaitResult(game, "BTN_Continue_Defeat");
    game.Wait(3);
    EXPECT_EQ(Earned(), 0);
  });
}

TEST_F(FightTest, QuittingDuringTheCountDownPaysTheChests) {
  Fight(710, [](Driver& game) {
    AwaitResult(game, "BTN_Continue_Defeat");
    // From zero, the saved coins are the chest's alone. The script ends here, while the count-down
    // is still to come.
    User::SetCoin(0);
  });
  EXPECT_EQ(ReadSave("UserData")["coin"].Int(), CHEST);
}

TEST_F(FightTest, AKillPaysItsChestsAndTheRewardOnceEvenInAHurry) {
  // At 50 a hit, the free attack and the combo come to 1050, enough for the full 1000 and for all
  // three chests on the way.
  SeedPrefs({{"UpgradeStartLevel", 50}});
  Fight(1000, [this](Driver& game) {
    AwaitResult(game, "BTN_Continue_Success");
    for (int i = 0; i < 2; ++i) Tap(game, "BTN_Continue_Success");
    game.Until("phase", "LOBBY");
    EXPECT_EQ(Earned(), 3 * CHEST + REWARD);
  });
}

TEST_F(FightTest, ARaidLostOnTheWayIsAFailureThatChangesNothing) {
  for (const std::string_view end : {"{from: Prefabs/Track/ForceKillZone, position: [0, 0, 10]}", "{name: Abyss}"}) {
    // Doubled braces come out of fmt::format as single ones; the lone pair takes the ending under
    // test as the third child.
    AddContent("Prefabs/EnemyWave/Wave_Boss_Shorten.yaml", fmt::format(R"(
from: Prefabs/EnemyWave/Parts/Raid
children: [{{from: Prefabs/Track/Road, scale: [1, 1, 20]}}, {{at: RaidEnding, position: [0, 0, 200]}}, {}]
)",
                                                                       end));
    SeedRecords({{1, 800, 0}});
    Play([](Driver& game) {
      OpenMenu(game);
      Challenge(game, "BS_DEFEAT");
      AwaitResult(game, "BTN_Continue_Defeat");
      game.Wait(3);
      EXPECT_EQ(TextOf("TMP_DamageDone"), "Damage dealt: 0%");
      EXPECT_EQ(User::Coin(), 0);
    });
    EXPECT_THAT(SavedRecords(), ElementsAre(Record{1, 800, 0}));
  }

  // Gathers the outcomes of both raids in one string, so that a repeated event or a stray Complete
  // would show as well.
  std::string outcomes;
  for (const Node& event : ReadEvents()) {
    const std::string line = event.ToJson();
    if (line.find("boss") == std::string::npos) continue;
    for (const char* status : {"Fail", "Complete"}) outcomes += line.find(status) == std::string::npos ? "" : status;
  }
  EXPECT_EQ(outcomes, "FailFail");
}

TEST_F(FightTest, AnUnknownVariantStillHasItsFight) {
  // Takes the place of the constructor's variant 1, as the game has not started yet.
  SeedVariant(2);
  Fight(1000, [](Driver& game) { game.Until("phase", "BS_VICTORY"); });
}

}  // namespace
