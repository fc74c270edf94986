/*
 * Drives the boss menu, its map and the buff gauge, and reads back texts, tickets and the save
 * file. The MenuTest fixture has four small bosses, which open at stages 1, 6, 11 and 16 and may
 * ask for start levels 4, 8, 12 and 16, so a player on stage 12 has reached the third. Seeds are
 * set before Play, which starts the game on them, and the save is read after it. The map test runs
 * on the shipped bosses, the gauge test on a scene of its own.
 */
#include "bossraid/BossBuffGuage.h"
#include "bossraid/RaidTest.h"
#include "engine/ui/Button.h"
#include "foundation/util/Encoding.h"

using namespace Engine;
using namespace Quorbit;
using Common::UserData;
using Playtest::FindWidget;
using Playtest::IsVisible;
using testing::ElementsAre;

namespace {

class MenuTest : public RaidTest {
 protected:
  MenuTest() { UseSmallBosses(); }

  static std::vector<std::string> VisiblePaths() {
    std::vector<std::string> paths;
    for (const Playtest::Widget& widget : Playtest::VisibleWidgets()) paths.push_back(widget.path);
    return paths;
  }
};

TEST_F(MenuTest, TheArrowsWalkEveryBossAndBackLeavesTheLobbyAsItWas) {
  SeedRecords({{1, 700, 2}});
  Play([](Driver& game) {
    game.Until("loaded", "true");
    game.Wait(1);
    const std::vector<std::string> lobby = VisiblePaths();
    OpenMenu(game);
    EXPECT_EQ(TextOf("TMP_BossTitle"), "3. Grumpy Ogre") << "the stage alone unlocks, whatever the kills";
    EXPECT_EQ(TextOf("TMP_BossHealth"), "2000/2000");
    EXPECT_FALSE(IsVisible("BTN_StartLevel"));

    // The first press reaches the fourth boss; the second must stay there, as the list has ended.
    for (int i = 0; i < 2; ++i) Tap(game, "BTN_ToNextList");
    EXPECT_EQ(TextOf("TMP_BossTitle"), "4. ????");
    EXPECT_EQ(TextOf("TMP_ConditionStage"), "Reach stage 16");
    EXPECT_FALSE(IsVisible("BTN_Challenge") || IsVisible("BTN_Challenge_AD"));
    // This must not cost a ticket, which the count of 2 at the end confirms.
    Tap(game, "BTN_Challenge_Unable");

    // Three presses lead back to the first boss and the fourth must change nothing.
    for (int i = 0; i < 4; ++i) Tap(game, "BTN_ToBeforeList");
    EXPECT_EQ(TextOf("TMP_BossHealth"), "700/2000");
    EXPECT_EQ(TextOf("TMP_Clear"), "Wins: 2");

    Tap(game, "CLS_TopView/BTN_Back");
    game.Wait(1);
    EXPECT_EQ(VisiblePaths(), lobby);
    EXPECT_EQ(UserData::BossTicket(), 2);
  });
}

TEST_F(MenuTest, TheLadderOpensOnTheNextBossAndNamesTheFirstThingMissing) {
  struct Case {
    int variant, startLevel;
    std::vector<Record> records;
    const char *title, *condition;
  };
  const Record first{1, 1000, 1}, second{2, 1000, 1}, third{3, 1000, 1};
  // Boss 3 has its stage, 11, but asks for start level 12 where the player has 10. Boss 4 lacks
  // both stage 16 and level 16, and the stage is the one named. With the same two wins, variant 2
  // opens on boss 2 instead of the locked third.
  for (const Case& test : std::vector<Case>{{1, 10, {}, "1. Grumpy Ogre", "(not shown)"},
                                            {1, 10, {first}, "2. Grumpy Ogre", "(not shown)"},
                                            {1, 10, {first, second}, "3. ????", "Start level 12"},
                                            {2, 10, {first, second}, "2. Grumpy Ogre", "(not shown)"},
                                            {1, 12, {first, second, third}, "4. ????", "Reach stage 16"}}) {
    SeedVariant(test.variant);
    SeedPrefs({{"UpgradeStartLevel", test.startLevel}});
    SeedRecords(test.records);
    Play([&test](Driver& game) {
      OpenMenu(game);
      EXPECT_EQ(TextOf("TMP_BossTitle"), test.title);
      EXPECT_EQ(TextOf("TMP_ConditionStage"), test.condition);
      // Without a win, boss 2 stays closed although its stage 6 and level 8 are met, so the
      // missing win is what gets named.
      if (!test.records.empty()) return;
      Tap(game, "BTN_ToNextList");
      EXPECT_EQ(TextOf("TMP_ConditionStage"), "Beat the earlier bosses");
    });
  }
}

TEST_F(MenuTest, TheShortRaidRescalesASavedHealthButNeverToAKill) {
  SeedVariant(1);
  // Opening the menu is enough to have the save rewritten.
  const auto rescaled = [this](int health) {
    SeedRecords({{1, health, 0}});
    Play(OpenMenu);
    return SavedRecords();
  };
  // Health above the short raid's 1000 is scaled from 2000 to 1000: 1500 becomes 750, and 3000
  // would become 1500 but is held at 1000. 900 already fits and is left alone.
  EXPECT_THAT(rescaled(1500), ElementsAre(Record{1, 750, 0}));
  EXPECT_THAT(rescaled(3000), ElementsAre(Record{1, 1000, 0}));
  EXPECT_THAT(rescaled(900), ElementsAre(Record{1, 900, 0}));
  UseSmallBosses(2'000'000'000);
  // 1001 scaled from two thousand million to 1000 would round down to 0, so 1 is the least that
  // remains.
  EXPECT_THAT(rescaled(1001), ElementsAre(Record{1, 1, 0}));
}

TEST_F(MenuTest, ASecondPressSpendsNoSecondTicket) {
  Play([](Driver& game) {
    OpenMenu(game);
    // Looked up before the first tap, while the button is sure to be on show, and later clicked
    // directly, past anything that covers it.
    Button& challenge = *FindWidget("BTN_Challenge")->object->Get<Button>();
    game.Tap("BTN_Challenge");
    challenge.Click();  // Whether or not the blind is in the way yet.
    game.Until("phase", "BS_INTRODUCE");
    EXPECT_EQ(UserData::BossTicket(), 1);
    // Stage 12 made the menu open on the third boss, which is this one.
    EXPECT_EQ(BossRaidManager::BossStage_BossName, "Bulldog");
  });
}

TEST_F(MenuTest, AVideoThatIsCutShortStartsNothing) {
  SeedPrefs({{"bs_ticket", 0}});
  Play([](Driver& game) {
    OpenMenu(game);
    game.SetAds(Playtest::AdViewer::Mode::skip);
    game.Tap("BTN_Challenge_AD");
    game.Wait(6);
    EXPECT_FALSE(BossRaidManager::IsBossStage());
    // The menu has to answer again after the video, so the arrow moves it from boss 3 to boss 2.
    Tap(game, "BTN_ToBeforeList");
    EXPECT_EQ(TextOf("TMP_BossTitle"), "2. Grumpy Ogre");
  });
}

TEST_F(RaidTest, TheMapOpensOnTheLastUnlockedBossAndScrollsToBothEnds) {
  Play([](Driver& game) {
    const auto isInSight = [](std::string_view name) {
      // A name whose centre is near the rim, outside y 100 to 880, is not counted as in sight.
      return std::ranges::any_of(Playtest::VisibleWidgets(), [name](const Playtest::Widget& widget) {
        return widget.IsNamed("TMP_BossName") && widget.text == name && widget.Center().y > 100 &&
               widget.Center().y < 880;
      });
    };
    const auto fling = [&game](float from, float to) {
      game.Press({270, from});
      // Five moves of 120 and a release without a pause, so the list may run on; the wait lets it
      // come to rest.
      for (int step = 1; step <= 5; ++step) game.Move({270, Lerp(from, to, static_cast<float>(step) / 5)});
      game.Release();
      game.Wait(3);
    };
    OpenMenu(game);
    Tap(game, "BTN_BossMap");
    EXPECT_TRUE(isInSight("Boxing Bulldog") && isInSight("?????"));
    fling(200, 800);
    EXPECT_FALSE(isInSight("Boxing Bulldog"));
    EXPECT_TRUE(isInSight("?????"));
    for (int i = 0; i < 2; ++i) fling(800, 200);
    EXPECT_TRUE(isInSight("Grumpy Ogre"));
    Tap(game, "CLS_BossMap/BTN_Back");
    EXPECT_TRUE(FindWidget("BTN_Challenge")->IsReachable());
  });
}

TEST_F(MenuTest, ADamagedSaveIsKeptAside) {
  const std::string name = Korvel::Util::EncodeToBase64(SAVE);
  // One word in place of a number is enough to have the whole save put aside, and the copy keeps
  // its exact content.
  const std::string damaged = Korvel::Util::EncodeToBase64(R"({"bossFightDatas": [{"id": 1, "remainHP": "lots"}]})");
  dataFolder.Write(name, damaged);
  Play(OpenMenu);
  EXPECT_EQ(dataFolder.Read(name + ".damaged"), damaged);
  EXPECT_EQ(ReadSave(SAVE).ToJson(), R"({"bossFightDatas":[]})");
}

TEST_F(MenuTest, OddRecordsAreShownWithinBoundsAndKept) {
  // In turn: an id without a boss, a health below zero with the highest kill count, a second
  // record for boss 3, and a health above the full 2000 with negative kills.
  const std::vector<Record> odd{{99, 5, 1}, {3, -40, INT_MAX}, {3, 600, 0}, {2, INT_MAX, -1}};
  SeedRecords(odd);
  Play([](Driver& game) {
    OpenMenu(game);
    // -40 is shown as 0. That it is not 600 shows that the first record of an id is the one in
    // use.
    EXPECT_EQ(TextOf("TMP_BossHealth"), "0/2000");
    Tap(game, "BTN_ToBeforeList");
    EXPECT_EQ(TextOf("TMP_BossHealth"), "2000/2000");
    Tap(game, "BTN_ToNextList");
    Challenge(game, "BS_VICTORY");
    AwaitResult(game, "BTN_Continue_Success");
  });
  // The win refills boss 3 and leaves its kills at INT_MAX, where one more would overflow. The
  // other records keep their values and their places.
  EXPECT_THAT(SavedRecords(), ElementsAre(odd[0], Record{3, 2000, INT_MAX}, odd[2], odd[3]));
}

TEST_F(GameTest, ABuffGaugeStaysWithinItsBounds) {
  AddContent("Scenes/Buffs.yaml", R"(
children:
  - BossBuffGuage: {}
    children:
      - {name: CLS_AtkBuffGuage, Rect: {}, children: [{name: IMG_Guage, Image: {}}]}
      - {name: CLS_DefBuffGuage, Rect: {}, children: [{name: IMG_Guage, Image: {}}]}
)");
  options.scene = "Buffs";
  options.isDeveloperBuild = true;
  Play([](Driver& game) {
    game.Wait(0.1);
    auto& buffs = *Lobby::UI::BossRaid::BossBuffGuage::Shared();
    buffs.AddAtkGuage(150);
    buffs.AddAtkGuage(-25);
    // 150 was held at 100, so taking 25 away leaves 0.75; without the bound it would be 1.25.
    EXPECT_EQ(buffs.Owner().FindChild("CLS_AtkBuffGuage/IMG_Guage")->LocalScale().y, 0.75f);
    EXPECT_EQ(buffs.Owner().FindChild("CLS_DefBuffGuage/IMG_Guage")->LocalScale().y, 0);
  });
}

}  // namespace
