/*
 * Plays whole raids against one shipped boss until it is beaten, and checks that the texts of
 * menu, map, fight and results fit. The journey is split into two games, so the boss's wounds have
 * to survive a restart through the save. Its expected healths come from the manager and the boss's
 * own row, so they follow the shipped table. The two text tests repeat one script for each
 * language and screen size.
 */
#include "bossraid/RaidTest.h"

using namespace Engine;
using namespace Quorbit;
using Common::UserData;
using Korvel::Core::User;

namespace {

/// The shipped first boss, under each value of "AB_BOSS".
class RaidJourneyTest : public RaidTest, public testing::WithParamInterface<int> {
 protected:
  RaidJourneyTest() {
    SeedUser({{"stage", 1}});
    SeedRemoteConfig({{"AB_BOSS", std::to_string(GetParam())}, {"BOSS_TUTORIAL_OPEN_STAGE", "0"}});
  }

  static const Korvel::Statics::Boss& Ogre() { return *BossRaidManager::Shared().GetBossData(1); }
  static std::string HealthText() {
    return fmt::format("{}/{}", BossRaidManager::Shared().GetStartHP(Ogre()), Ogre().HP_ABTest());
  }
};

TEST_P(RaidJourneyTest, ABossKeepsItsWoundsUntilALaterTryKillsIt) {
  SeedPrefs({{"bs_ticket", 1}});
  Play([](Driver& game) {
    OpenMenu(game);
    // Kept from before the raid, to show afterwards that the health has changed.
    const std::string full = HealthText();
    Tap(game, "BTN_BossMap");
    Tap(game, "CLS_BossMap/BTN_Back");
    Challenge(game, "BS_LOBBY");
    EXPECT_EQ(UserData::BossTicket(), 0);
    EXPECT_THAT(Playtest::Autoplay(game).ToJson(), testing::HasSubstr("beaten"));
    game.Wait(1);
    EXPECT_EQ(TextOf("TMP_BossHealth"), HealthText());
    EXPECT_NE(HealthText(), full);
  });

  const Record wounded = SavedRecords().at(0);
  SeedPrefs({{"bs_ticket", 0}});  // One may have lain on the track.
  Play([&wounded](Driver& game) {
    OpenMenu(game);
    EXPECT_EQ(TextOf("TMP_BossHealth"), fmt::format("{}/{}", wounded[1], Ogre().HP_ABTest()));

    int tries = 1;
    // The first game was try 1, so this allows tries 2 to 4. isKilled is tested first, so a kill
    // keeps its number, while three more failures leave 5 and break the check below.
    for (bool isKilled = false; !isKilled && ++tries <= 4;) {
      // Read before the raid, because the chests still due depend on the health it starts from.
      const double share = 1.0 * BossRaidManager::Shared().GetStartHP(Ogre()) / Ogre().HP_ABTest();
      Challenge(game, "BS_ENDGAME_FINISH", UserData::BossTicket() > 0 ? "BTN_Challenge" : "BTN_Challenge_AD");
      // Taken once the fight is over, so that coins from the track and from critical hits are left
      // out.
      const int coins = User::Coin();
      game.Until("widget", "TMP_DamageDone");
      // Read after the damage text has appeared, because the kill comes with the combo's last hit
      // and not when the health runs out.
      isKilled = Battle().isBossDefeated;
      game.Wait(0.4);
      game.Tap(isKilled ? "BTN_Continue_Success" : "BTN_Continue_Defeat");
      game.Until("phase", "LOBBY");
      game.Wait(2);
      // From 60% the thresholds at 50% and 25% are still ahead, so 2 chests are left. The
      // comparison is strict because a boss at exactly 50% has already paid that chest.
      const int chestsLeft = (share > 0.75) + (share > 0.5) + (share > 0.25);
      if (isKilled) {
        EXPECT_EQ(User::Coin() - coins, chestsLeft * Ogre().interRewardGem + Ogre().clearRewardGem);
      }
    }
    EXPECT_LE(tries, 4);
    EXPECT_EQ(TextOf("TMP_BossHealth"), fmt::format("{0}/{0}", Ogre().HP_ABTest()));
    EXPECT_EQ(User::Stage(), 1);
  });
  EXPECT_EQ(SavedRecords().at(0)[2], 1);
}

INSTANTIATE_TEST_SUITE_P(LongAndShort, RaidJourneyTest, testing::Values(0, 1));

TEST_F(RaidTest, TheMenuAndTheMapHoldEveryText) {
  AddContent("Prefabs/EnemyWave/Wave_1.yaml", "from: Prefabs/Worlds/SkyCity");
  SeedUser({{"stage", 61}});
  SeedRecords({{12, 40000, 120}});
  PlayInEveryLanguageAndSize([](Driver& game) {
    OpenMenu(game);
    // Each title is checked before the press that leaves it, beginning with the boss that the menu
    // opens on.
    for (int boss = 12; boss > 0; --boss) {
      ExpectTextsFit("TMP_BossTitle");
      game.Tap("BTN_ToBeforeList");
    }
    Tap(game, "BTN_BossMap");
    for (int page = 0; page < 4; ++page) {
      ExpectTextsFit("CLS_BossMap");
      game.Press({270, 850});
      for (const float y : {800.0f, 250.0f}) game.Move({270, y});
      // The finger rests before it lets go, so that the list follows the drag and does not run on
      // as after a fling.
      game.Wait(0.3);
      game.Release();
    }
  });
}

TEST_F(RaidTest, TheLocksTheFightAndTheResultsHoldEveryText) {
  // With the ending at z 10 the fight begins almost at once, which keeps the many repeats short.
  AddContent("Prefabs/EnemyWave/Wave_Boss_Shorten.yaml", R"(
from: Prefabs/EnemyWave/Parts/Raid
children: [{from: Prefabs/Track/Road, scale: [1, 1, 10]}, {at: RaidEnding, position: [0, 0, 10]}]
)");
  UseSmallBosses();
  SeedVariant(1);
  // The first raid deals 210 and leaves 90, so it is lost; the second starts from 90 and wins.
  // This gives both result screens in one script.
  SeedRecords({{1, 300, 0}});
  SeedPrefs({{"bs_ticket", 1}});
  options.framesPerSecond = 20;
  PlayInEveryLanguageAndSize([](Driver& game) {
    OpenMenu(game);
    Tap(game, "BTN_ToNextList");
    ExpectTextsFit("TMP_ConditionStage");
    Tap(game, "BTN_ToBeforeList");
    // The only ticket pays for the first raid, so the second has to be paid for with a video.
    for (const auto& [pay, leave] :
         {std::pair{"BTN_Challenge", "BTN_Continue_Defeat"}, {"BTN_Challenge_AD", "BTN_Continue_Success"}}) {
      ExpectTextsFit(pay);
      Challenge(game, "BS_ENDGAME_FIGHT", pay);
      ExpectTextsFit("TMP_TapFast");
      AwaitResult(game, leave);
      game.Wait(2.5);
      ExpectTextsFit(leave);
      game.Tap(leave);
      game.Until("phase", "LOBBY");
      game.Wait(2);
    }
  });
}

}  // namespace
