/*
 * Plays the town that follows a won stage, through a driver that walks, taps and waits like a
 * player. WinStage jumps from the lobby to the end of a stage, Arrive waits until the level has
 * become gold, and Visit hands over to a script at the gate; the script then pays on footholds,
 * claims rewards or leaves. Progress passes from one launch to the next through the preferences.
 * Tests also seed these to begin in a chosen state, which has to happen before the launch.
 */
#include <limits>

#include <gmock/gmock.h>

#include "app/localize/Locale.h"
#include "app/save/UserData.h"
#include "app/statics/RemoteConfig.h"
#include "arcadeidle/AI_Foothold.h"
#include "arcadeidle/ArcadeIdleManager.h"
#include "arcadeidle/Building.h"
#include "arcadeidle/LevelManager.h"
#include "arcadeidle/Npc.h"
#include "arcadeidle/StackPlace.h"
#include "arcadeidle/StackableItem.h"
#include "arcadeidle/TreasureBox.h"
#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "playtest/Autoplay.h"
#include "playtest/autoplay/TownWalk.h"
#include "support/game/GameTest.h"
#include "support/game/TextFit.h"

using namespace Engine;
using namespace Quorbit;
using namespace Quorbit::ArcadeIdle;
using namespace testing;
using Playtest::HoldJoystick;
using Playtest::IsVisible;
using Playtest::WalkTo;
using Ads = Playtest::AdViewer::Mode;

namespace {

constexpr int INT_LARGEST = std::numeric_limits<int>::max();
constexpr std::string_view LEAVE = "ArcadeTopView/BTN_NextLevel", CLAIM = "Balloon/BTN_Get";

class TownTest : public GameTest {
 protected:
  // Fixes the reward of the treasure box, so the sums in its test do not depend on the shipped
  // value.
  TownTest() { SeedRemoteConfig({{"IDLE_COIN_AD_REWARD", "300"}}); }

  // Building 1 is the bakery. With its first level already saved, the way out and the treasure box
  // are open from the beginning.
  void SkipTutorial() { SeedPrefs({{"ai_b_1_Level", 1}}); }

  /// A shortcut from the lobby to the end of a stage, well clear of its track.
  static void WinStage(Driver& game, int level) {
    game.Until("loaded", "true");
    Battle().player->TeleportTo({0, 0, -400});
    // Has to come before the change of phase, because the town takes its gold from this level.
    Battle().player->SetLevel(level);
    Battle().SwitchPhase(E_GamePhase::IDLE_ENTER);
  }
  static void Arrive(Driver& game, int level) {
    WinStage(game, level);
    game.Until("widget", "TMP_Gold", 20);
    // Gives the gold time to be counted, since the scripts compare exact sums.
    game.Wait(0.5);
  }
  /// A launch whose script begins at the gate, with the gold counted.
  void Visit(int level, const std::function<void(Driver&)>& script) {
    Play([&](Driver& game) {
      Arrive(game, level);
      script(game);
    });
  }

  static int Gold() { return Town().StackPlace().StackCount(); }
  // The number of coin objects, not their worth: an arrival shows 50 at most, however much gold it
  // brings.
  static int CoinsShown() { return static_cast<int>(FindAllActive<StackableItem>().size()); }
  static Object& Level() { return Town().LevelManager()->Owner(); }
  /// From the gate.
  static Vec3 HeroPlace() { return Level().ToLocal(Battle().player->Owner().Position()); }
  static Building& House(std::string_view name) { return *Level().FindChild(name)->Get<Building>(); }
  static void WalkToFoothold(Driver& game, std::string_view owner) {
    WalkTo(game, Level().FindChild(owner)->FindChild("Foothold")->Position());
  }
  static void Push(Driver& game, Vec2 pull, double seconds) {
    HoldJoystick(game, pull);
    game.Wait(seconds);
    game.Release();
  }

  /// Each as "status id score".
  std::vector<std::string> TownEvents() const {
    std::vector<std::string> lines;
    for (const Node& event : ReadEvents()) {
      const Node& params = event["params"];
      // Progression events that do not belong to the town are told apart by their id.
      if (event["name"].ToText() != "progression" || !params["id"].ToText().starts_with("arcade_")) continue;
      lines.push_back(
          fmt::format("{} {} {}", params["status"].ToText(), params["id"].ToText(), params["score"].ToJson()));
    }
    return lines;
  }
};

class TownAtFrameRateTest : public TownTest, public WithParamInterface<int> {
 protected:
  // Set in the constructor, ahead of the Play call that starts the game.
  TownAtFrameRateTest() { options.framesPerSecond = static_cast<float>(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Rates, TownAtFrameRateTest, Values(20, 60, 144));

TEST_P(TownAtFrameRateTest, TheFirstVisitLeadsFromTheLastEnemyToTheResult) {
  Play([](Driver& game) {
    Playtest::Autoplay(game, {.untilPhase = "IDLE_ENTER"});
    Common::UserData::SetGoldenKey(3);
    // Kept now because the town takes the level away: it is 0 by the time the hero may move.
    const int level = Battle().player->level;
    float furthest = -100;
    ASSERT_TRUE(game.WaitFor([&furthest] {
      // Follows the entrance frame by frame, as soon as there is a level to measure in. The
      // furthest point has to end between -3 and the gate at 0, so even the long steps at 20
      // frames a second must not carry the hero past his mark.
      if (Town().LevelManager()) furthest = std::max(furthest, HeroPlace().z);
      return Town().IsIn(GameStates::Movement);
    }));
    EXPECT_THAT(furthest, AllOf(Gt(-3), Lt(0.01f)));
    EXPECT_NEAR(HeroPlace().y, 0, 0.1f);
    EXPECT_EQ(Battle().player->level, 0);
    EXPECT_GE(Gold(), level);

    game.Until("widget", "TMP_Tutorial", 1);
    // Until the bakery is paid for, the tutorial holds back the way out, the next building and the
    // box. All three are checked again after the payment.
    EXPECT_FALSE(IsVisible(LEAVE));
    EXPECT_FALSE(House("Smithy").Foothold().IsLive());
    EXPECT_FALSE(FindActive<TreasureBox>());

    WalkToFoothold(game, "Bakery");
    game.Until("widget", LEAVE, 5);
    EXPECT_FALSE(IsVisible("TMP_Tutorial"));
    EXPECT_TRUE(House("Smithy").Foothold().IsLive());
    EXPECT_TRUE(FindActive<TreasureBox>());

    game.Wait(0.5);
    game.Tap(LEAVE);
    // The coin objects have to be gone as soon as the town is left.
    EXPECT_EQ(CoinsShown(), 0);
    game.Until("widget", "GoldKeyView", 2);
    Playtest::Autoplay(game, {.untilPhase = "RESULT_START"});
    game.Until("widget", "ResultView", 5);
  });
}

TEST_P(TownAtFrameRateTest, TheCameraFollowsWithoutJudder) {
  Visit(100, [](Driver& game) {
    HoldJoystick(game, {0, 2});
    game.Wait(0.2);
    const Object& camera = Camera::Main()->Owner();
    for (int frame = 0; frame < GetParam(); ++frame) {
      const float before = camera.Position().z;
      game.Step();
      // The distance of one frame times the frame rate is the speed, 14 a second or 0.7 a frame at
      // 20 frames. Checking each frame catches a camera that lags and then catches up, which an
      // average would hide.
      ASSERT_NEAR((camera.Position().z - before) * static_cast<float>(GetParam()), 14, 0.2f) << "frame " << frame;
    }
  });
}

TEST_F(TownTest, TheLevelBecomesGold) {
  // A level brings one coin each up to 50 coins, and beyond that the coins are worth more. Levels
  // 50 and 1000 keep their exact worth, while 99 comes to 148 and 149 to 174. A negative level or
  // a negative saved sum counts as nothing, and a total beyond the largest int stays there.
  const struct {
    int level, saved, gold;
  } cases[] = {{-5, 7, 7},   {0, 7, 7},     {1, 0, 1},       {49, 7, 56},   {50, 0, 50},
               {99, 0, 148}, {149, 0, 174}, {1000, 0, 1000}, {10, -40, 10}, {INT_LARGEST, 5, INT_LARGEST}};
  for (const auto& [level, saved, gold] : cases) {
    SCOPED_TRACE(level);
    SeedPrefs({{"ai_sc", saved}});
    Visit(level, [level = level, gold = gold](Driver&) {
      EXPECT_EQ(Playtest::FindWidget("TMP_Gold")->text, std::to_string(gold));
      EXPECT_EQ(CoinsShown(), std::clamp(level, 0, 50));
    });
    // The sum has to be saved by the end of the visit, without the player leaving the town first.
    EXPECT_EQ(ReadPrefs()["ai_sc"].ToInt(), gold);
  }
}

TEST_F(TownTest, TheFirstBuildingCostsLessThanTheLastEnemyDemands) {
  // The level becomes gold, so a player who just meets the lowest boss level can pay for the
  // bakery on the first visit.
  Visit(1,
        [](Driver&) { EXPECT_LE(House("Bakery").CurPrice(), Korvel::Statics::GetRemoteConfigInt("BOSS_LEVEL_MIN")); });
}

TEST_F(TownTest, GoldAndBuildingsOutlastARestart) {
  Visit(100, [](Driver& game) {
    // Of the 100 gold, 10 finish the bakery and 80 the smithy's first level. The last 10 go
    // towards its second level, which leaves the price of 150 found on the next visit.
    Playtest::Autoplay(game, {.untilPhase = "GOLD_KEY_REWARD"});
    EXPECT_EQ(Gold(), 0);
  });
  Visit(200, [](Driver& game) {
    EXPECT_TRUE(IsVisible(LEAVE));
    EXPECT_FALSE(House("Bakery").Foothold().IsLive());
    EXPECT_EQ(House("Smithy").CurLevel(), 1);
    EXPECT_EQ(House("Smithy").CurPrice(), 150);
    WalkToFoothold(game, "Smithy");
    game.Wait(3);
    EXPECT_TRUE(House("Smithy").Owner().FindChild("Done")->IsActive());
    // 200 - 150 = 50 gold remain, and the level of 1 on the third visit makes them 51.
    EXPECT_EQ(CoinsShown(), 50);
    game.Tap(LEAVE);
  });
  Visit(1, [](Driver&) {
    EXPECT_EQ(Gold(), 51);
    EXPECT_EQ(FindAllActive<Npc>().size(), 4);
  });
  // A Start line carries the gold on arrival and a Complete line the gold on leaving. A Fail line
  // stands for a finished building level, and its score is the building's number: 1 for the
  // bakery, 2 for the smithy.
  EXPECT_THAT(TownEvents(),
              ElementsAre("Start arcade_1 100", "Fail arcade_1 1", "Fail arcade_1 2", "Complete arcade_1 0",
                          "Start arcade_2 200", "Fail arcade_2 2", "Complete arcade_2 50", "Start arcade_3 51"));
}

TEST_F(TownTest, TheNextVisitFindsTheTownAsItWasLeft) {
  Visit(100, [](Driver& game) {
    WalkToFoothold(game, "Bakery");
    game.Until("widget", LEAVE, 5);
    game.Wait(0.5);
    game.Tap(LEAVE);
    Playtest::Autoplay(game, {.untilPhase = "LOBBY"});
    game.Wait(0.5);

    // This second arrival happens within the same launch, so the town must not rely on a restart
    // to read its state. The bakery left 90 gold and 20 are added, but only the 20 new ones lie
    // there as coins.
    Arrive(game, 20);
    EXPECT_EQ(Gold(), 110);
    EXPECT_EQ(CoinsShown(), 20);
    EXPECT_TRUE(House("Bakery").IsCompletedLevel());
  });
}

TEST_F(TownTest, EveryBuildingCanBeReachedAndFinished) {
  // Enough gold for every level of every building, so a foothold that the walker cannot reach is
  // what would make this fail.
  Visit(20000, [](Driver& game) {
    Playtest::Autoplay(game, {.untilPhase = "GOLD_KEY_REWARD"});
    EXPECT_TRUE(Town().LevelManager()->CheckLevelClear());
    EXPECT_EQ(FindAllActive<Npc>().size(), 14);
  });
}

TEST_F(TownTest, PaymentWaitsForTheFingerToLiftAndThenQuickens) {
  SkipTutorial();
  Visit(1000, [](Driver& game) {
    WalkToFoothold(game, "Castle");
    // A finger that rests on the joystick without pulling still counts as steering, so nothing may
    // be paid yet.
    HoldJoystick(game, Vec2(0));
    const int goldOnArrival = Gold();
    game.Wait(1);
    EXPECT_EQ(Gold(), goldOnArrival);

    game.Release();
    std::vector<int> amounts;
    game.WaitFor([&amounts, last = Gold()]() mutable {
      // The gold of the step before minus the gold now is what this step paid; steps without a
      // payment are left out.
      if (const int paid = std::exchange(last, Gold()) - Gold(); paid > 0) amounts.push_back(paid);
      return Gold() == 0;
    });
    // Leaves one entry for each run of equal payments, so the list shows the rising rates. The
    // final 90 is merely what was left of the gold.
    amounts.erase(std::unique(amounts.begin(), amounts.end()), amounts.end());
    EXPECT_THAT(amounts, ElementsAre(1, 10, 50, 100, 90));
    // The castle asks 1200, and all 1000 gold went into it.
    EXPECT_EQ(Prefs::GetInt("ai_b_7_Price"), 200);
    game.Wait(1);
    EXPECT_EQ(CoinsShown(), 0);
  });
}

TEST_F(TownTest, LeavingFromAFootholdEndsThePayment) {
  SkipTutorial();
  Visit(1000, [](Driver& game) {
    WalkToFoothold(game, "Castle");
    game.Wait(0.3);
    game.Tap(LEAVE);
    const int gold = Gold();
    game.Wait(2);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Common::UserData::StackCount(), gold);
    // Whatever was paid is missing from both sides: with 1000 gold and a price of 1200, the open
    // price stays 200 above the gold that is left. A payment still under way after leaving would
    // upset this.
    EXPECT_EQ(Prefs::GetInt("ai_b_7_Price"), 200 + gold);
  });
}

TEST_F(TownTest, SavedBuildingsAreBroughtIntoRange) {
  // A level beyond the last is cut to the last, with nothing left to pay, even if a price was
  // saved as for building 4. A negative level becomes 0. A price that is negative or too high is
  // replaced by the full price of the level, here 300 for the windmill and 80 for the smithy.
  SeedPrefs({{"ai_b_1_Level", 99}, {"ai_b_2_Level", -3}, {"ai_b_2_Price", INT_LARGEST}, {"ai_b_3_Level", 1}});
  SeedPrefs({{"ai_b_3_Price", -8}, {"ai_b_4_Level", INT_LARGEST}, {"ai_b_4_Price", 70}});
  Visit(1, [](Driver&) {
    const auto progress = [](auto name) { return std::pair(House(name).CurLevel(), House(name).CurPrice()); };
    EXPECT_THAT(progress("Bakery"), Pair(1, 0));
    EXPECT_THAT(progress("Smithy"), Pair(0, 80));
    EXPECT_THAT(progress("Windmill"), Pair(1, 300));
    EXPECT_THAT(progress("Toadstool"), Pair(2, 0));
    EXPECT_TRUE(IsVisible(LEAVE));
  });
}

TEST_F(TownTest, AMissingTownIsPassedOver) {
  // No town exists under this number. The game has to go on to the result with a single error
  // instead of waiting for it.
  SeedPrefs({{"ai_as", 2}});
  Play([this](Driver& game) {
    WinStage(game, 100);
    game.Until("widget", "ResultView", 5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("맵을 생성할 수 없습니다")));
  });
}

TEST_F(TownTest, TheBoxPaysForAVideoAndRests) {
  SkipTutorial();
  Visit(10, [](Driver& game) {
    WalkToFoothold(game, "TreasureBox");
    game.Wait(0.5);
    EXPECT_EQ(Playtest::FindWidget("TMP_RewardAmount")->text, "+300");
    game.SetAds(Ads::skip);
    game.Tap(CLAIM);
    // Long enough for a payout to show, had the skipped video earned one.
    game.Wait(6);
    EXPECT_EQ(Gold(), 10);

    game.SetAds(Ads::earn);
    game.Tap(CLAIM);
    // The saved sum is asked here, not the coins on display: 10 + 300 = 310.
    ASSERT_TRUE(game.WaitFor([] { return Common::UserData::StackCount() == 310; }, 10));
    // The offer is looked for after a fresh step onto the foothold, so a balloon left open from
    // before cannot pass for a new one.
    const auto stepOffAndOn = [&game] {
      Push(game, {1, 0}, 0.5);
      WalkToFoothold(game, "TreasureBox");
    };
    // The rest is still on after these 7 seconds and over after 5 more.
    game.Wait(7);
    stepOffAndOn();
    EXPECT_FALSE(IsVisible(CLAIM));
    game.Wait(5);
    stepOffAndOn();

    // Leaving cuts the second payout short, but not its worth.
    game.Tap(CLAIM);
    // Waits until the first coins of the second payout are counted, so that leaving falls in the
    // middle of it; 310 + 300 = 610 must be saved all the same.
    ASSERT_TRUE(game.WaitFor([] { return Gold() > 310; }, 10));
    game.Tap(LEAVE);
    EXPECT_EQ(Common::UserData::StackCount(), 610);
  });
}

TEST_F(TownTest, NothingLeadsThroughABuildingOrOffTheIsland) {
  Visit(1, [](Driver& game) {
    // Three seconds straight back towards where the hero came in; he must not get beyond -6.
    Push(game, {0, -1}, 3);
    EXPECT_GT(HeroPlace().z, -6) << "the gate has shut";
    WalkTo(game, Level().ToWorld({9.5f, 0, 9}));
    Push(game, {0, 1}, 2);
    EXPECT_LT(HeroPlace().z, 13) << "the smithy";
    WalkTo(game, Level().ToWorld({11, 0, 46}));
    Push(game, {0, 1}, 2);
    EXPECT_LT(HeroPlace().z, 48) << "the river";

    // From each of three open places the hero is pushed in eight directions, 45 degrees apart, for
    // five seconds each. He may slide along what he meets, but has to stay within the island's
    // bounds and on the ground.
    for (const Vec3 start : {Vec3(0, 0, 9.5f), Vec3(0, 0, 63), Vec3(14, 0, 79)}) {
      for (float heading = 0; heading < 360; heading += 45) {
        WalkTo(game, Level().ToWorld(start));
        const Vec3 pull = AngleAxis(heading, UP) * FORWARD;
        Push(game, {pull.x, pull.z}, 5);
        ASSERT_LT(std::abs(HeroPlace().x), 26);
        ASSERT_THAT(HeroPlace().z, AllOf(Gt(-6), Lt(88)));
        ASSERT_NEAR(HeroPlace().y, 0, 0.2f);
      }
    }
  });
}

TEST_F(TownTest, TownsfolkStrollAndGreet) {
  SkipTutorial();
  Visit(1, [](Driver& game) {
    Object& baker = *House("Bakery").Owner().FindChild("Keeper");
    const Npc& npc = *baker.Get<Npc>();
    const Vec3 first = baker.Position();
    float furthest = 0;
    // The condition is false whatever happens, so this watches the full 30 seconds and keeps the
    // greatest distance from the first place. It has to show a real stroll that still keeps near
    // home.
    game.WaitFor([&] { return furthest = std::max(furthest, glm::distance(baker.Position(), first)), false; }, 30);
    EXPECT_THAT(furthest, AllOf(Gt(2.5f), Le(6)));

    WalkToFoothold(game, "Bakery");
    ASSERT_TRUE(game.WaitFor([&npc] { return npc.State() == Npc::E_NpcState::Looking; }, 30));
    game.Wait(0.5);
    const Vec3 toHero = Normalized(Battle().player->Owner().Position() - baker.Position());
    // The product of two unit directions; above 0.99 the keeper faces the hero to within about 8
    // degrees.
    EXPECT_GT(glm::dot(baker.Forward(), toHero), 0.99f);

    // With the hero gone from the bakery, the keeper has to take up his stroll again.
    WalkToFoothold(game, "Gate");
    EXPECT_TRUE(game.WaitFor([&npc] { return npc.State() == Npc::E_NpcState::Moving; }, 6));
  });
}

TEST_F(TownTest, TheOptionsOpenAgainAfterClosing) {
  Visit(1, [](Driver& game) {
    // The second round shows that closing the options leaves the button and the view usable.
    for (int time = 0; time < 2; ++time) {
      game.Tap("ArcadeTopView/BTN_Option");
      game.Until("widget", "OptionsView", 1);
      game.Wait(0.5);
      game.Tap("BTN_Close");
      game.Wait(0.5);
      EXPECT_FALSE(IsVisible("OptionsView"));
    }
  });
}

TEST_F(TownTest, TextsFit) {
  PlayInEveryLanguageAndSize([](Driver& game) {
    Arrive(game, 50);
    ExpectTextsFit("ArcadeTopView");
    WalkToFoothold(game, "Bakery");
    // The way out and the balloon appear only after the bakery is paid for, so the claim text can
    // be measured no earlier.
    game.Until("widget", LEAVE, 5);
    WalkToFoothold(game, "TreasureBox");
    game.Wait(0.5);
    ExpectTextsFit(CLAIM);
    // This caption stands in the town itself and not in a view, so its overflow is checked
    // directly.
    Text& caption = *Level().FindChild("Bridge")->GetInChildren<Text>();
    EXPECT_EQ(caption.GetText(), Korvel::Statics::ExtensionMethod::Locale("SHOP_COMING_SOON"));
    EXPECT_FALSE(caption.Block().overflows);
  });
}

}  // namespace
