/*
 * Plays runs from the first touch to the finish or the fall, and follows the player through the
 * offers, the payment and the way back to the lobby. Tracks and saves have to be laid before Play,
 * which loads them. The helpers build on each other: Start waits for the lobby, and FallAndGiveUp
 * starts a run and turns down the revive. Results are read from the running game inside a script
 * and from the save and the event log after it. The last tests drive the views over a run
 * directly.
 */
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/DiaHelper.h"
#include "battle/player/Player.h"
#include "lobby/AdditionalCoinEarningHelper.h"
#include "lobby/IngameView.h"
#include "lobby/LobbyTest.h"
#include "playtest/Autoplay.h"

using namespace Engine;
using namespace Quorbit;
using Korvel::Core::User;
using Playtest::IsVisible;

namespace {

/// Journeys over short tracks without a coin on them.
class RunEnd : public LobbyTest {
 protected:
  /// The road ends a few steps after the start.
  void LayBrokenTrack(int stage) {
    LayTrack(stage, "[{from: Prefabs/Track/Road, scale: [1, 1, 10]}]");
    // The next stage is laid as well, because skipping a level takes the player there.
    LayTrack(stage + 1, "[]");
    SeedUser({{"stage", stage}});
  }
  /// The finish comes at once, to a character strong enough for the last enemy.
  void LayShortTrack() {
    LayTrack(1, "[{from: Prefabs/Track/Road, scale: [1, 1, 40]}, {at: Ending, position: [0, 0, 40]}]");
    SeedPrefs({{"UpgradeStartLevel", 90}});
  }

  static void ReachLobby(Driver& game) {
    game.Until("loaded", "true");
    // Needed besides "loaded" because the helper also waits for the return from a run.
    game.Until("phase", "LOBBY");
    game.Wait(1);
  }
  static void Start(Driver& game) {
    ReachLobby(game);
    game.TapAt(Vec2(game.Host().WindowSize()) / 2.0f);
  }
  static void Await(Driver& game, std::string_view widget) {
    // A widget counts as soon as it is visible, so the extra time lets its screen settle before it
    // is tapped.
    game.Until("widget", widget);
    game.Wait(0.6);
  }
  static void FallAndGiveUp(Driver& game) {
    Start(game);
    Await(game, "ReviveView");
    game.Tap("BTN_NoThanks");
  }

  // Looks for the text anywhere in an event's JSON, so one happening may match several events. The
  // tests therefore compare the count with 0 and not with an exact number.
  int CountEvents(std::string_view text) const {
    return std::ranges::count_if(ReadEvents(),
                                 [text](const Node& event) { return event.ToJson().find(text) != text.npos; });
  }

 private:
  void LayTrack(int stage, std::string_view children) {
    // Stage 7, for example, becomes Prefabs/EnemyWave/Wave_7.yaml, with the given list as the
    // children.
    AddContent(fmt::format("Prefabs/EnemyWave/Wave_{}.yaml", stage),
               fmt::format("from: Prefabs/EnemyWave/Base\nchildren: {}", children));
  }
};

TEST_F(RunEnd, AClearedStagePaysBothBonusesOnceAndLeadsToTheNextLobby) {
  LayShortTrack();
  Play([](Driver& game) {
    Playtest::Autoplay(game, {.untilPhase = "GOLD_KEY_REWARD"});
    game.Until("widget", "CLS_IncreaseCoin");
    // The balance is taken before the bonuses are paid, so that the end of the test can add them
    // to it.
    const int before = User::Coin(), stageBonus = DiaHelper::BonusDiaCount(), bossBonus = DiaHelper::BonusKillBoss();
    game.Wait(3.5);
    EXPECT_EQ(TextOf("TMP_BonusValue"), std::to_string(stageBonus));
    EXPECT_EQ(TextOf("TMP_BossValue"), std::to_string(bossBonus));

    Await(game, "GO_TitleComplete");
    // The title comes first and the button later, so an early touch cannot leave the screen.
    EXPECT_FALSE(IsVisible("BTN_NextStage"));
    Await(game, "BTN_NextStage");
    // Eight quick presses and one on the video button must still pay once, as the sum below shows.
    Hammer(game, "BTN_NextStage");
    game.Tap("BTN_Ads");
    Playtest::Autoplay(game, {.untilPhase = "LOBBY"});
    EXPECT_EQ(User::Coin(), before + stageBonus + bossBonus);
    EXPECT_EQ(User::Stage(), 2);
  });
  EXPECT_GT(CountEvents("Complete"), 0);
}

TEST_F(RunEnd, GivingUpPaysByTheStageAndIsReportedAsAFailure) {
  LayBrokenTrack(10);
  Play([](Driver& game) {
    FallAndGiveUp(game);
    Await(game, "BTN_NextStage");
    EXPECT_TRUE(IsVisible("GO_TitleFail"));
    Hammer(game, "BTN_NextStage");
    ReachLobby(game);
  });
  // Read after the game has ended, so the payment must have reached the save.
  EXPECT_EQ(ReadSave("UserData")["coin"].ToInt(), 493);
  EXPECT_EQ(ReadSave("UserData")["stage"].ToInt(), 10);
  EXPECT_GT(CountEvents("Fail"), 0);
  EXPECT_EQ(CountEvents("Complete"), 0);
}

TEST_F(RunEnd, OnlyAVideoWatchedToItsEndPaysTheMultiplierUnderTheArrow) {
  LayBrokenTrack(1);
  Play([](Driver& game) {
    // Waits until the arrow is off the five and then until it comes back, which catches it on
    // entering the field. Starting in the middle of the field could let it leave before the taps
    // land.
    const auto stopOnFive = [&game] {
      ASSERT_TRUE(game.WaitFor([] { return TextOf("TMP_RewardAdd") != "x5"; }, 3));
      ASSERT_TRUE(game.WaitFor([] { return TextOf("TMP_RewardAdd") == "x5"; }, 3));
      Hammer(game, "BTN_Ads");
    };
    FallAndGiveUp(game);
    Await(game, "BTN_Ads");
    // Neither a skipped nor a failed video may pay, and both must leave the offer open for another
    // try.
    for (const Ads outcome : {Ads::skip, Ads::fail}) {
      game.SetAds(outcome);
      stopOnFive();
      EXPECT_TRUE(game.WaitFor([] { return TextOf("TMP_RewardAdd") == "x2"; }, 10)) << "the arrow starts afresh";
      game.Wait(8);
      EXPECT_EQ(User::Coin(), 0);
    }
    game.SetAds(Ads::earn);
    stopOnFive();
    ReachLobby(game);
    // The base pay of 156 times five is 780 coins. The lobby is told the base alone, without the
    // multiplier.
    EXPECT_EQ(User::Coin(), 5 * 156);
    EXPECT_EQ(Lobby::AdditionalCoinEarningHelper::InLobby::LastCoinEarnedFromIngame(), 156);
  });
}

TEST_F(RunEnd, AFallOffersAReviveAndTheNextOneASkip) {
  LayBrokenTrack(7);
  Play([](Driver& game) {
    // Both offers name their video button alike, so one helper serves them. The popup and the
    // stage must survive two videos that earn nothing before the third counts.
    const auto watchAfterTwoFailures = [&game](std::string_view popup) {
      Await(game, popup);
      for (const Ads outcome : {Ads::skip, Ads::fail}) {
        game.SetAds(outcome);
        game.Tap("BTN_SkipAD");
        game.Wait(8);
        EXPECT_TRUE(IsVisible(popup));
        EXPECT_EQ(User::Stage(), 7);
      }
      game.SetAds(Ads::earn);
      Hammer(game, "BTN_SkipAD");
    };
    Start(game);
    watchAfterTwoFailures("ReviveView");
    game.Until("phase", "REVIVE_WAIT");
    game.Wait(3);
    // The revived hero waits for a touch, and the road still ends, so the run leads to a second
    // fall and the other offer.
    game.Tap("TouchCatcher");
    EXPECT_EQ(Battle().phase, E_GamePhase::RUNNING);
    EXPECT_FALSE(IsVisible("ReviveWaitView"));

    watchAfterTwoFailures("SkipThisLevelView");
    ReachLobby(game);
    // Skipping the level clears the count of falls and pays nothing.
    EXPECT_EQ(BattleManager::DieCountInThisStage(), 0);
    EXPECT_EQ(User::Coin(), 0);
  });
  EXPECT_EQ(ReadSave("UserData")["stage"].ToInt(), 8);
}

TEST_F(RunEnd, AutoplayPassesTheOffersWithAndWithoutVideos) {
  LayBrokenTrack(2);
  Play([](Driver& game) {
    // Without steering or videos both runs fail, so each pays the amount for stage 2 and the stage
    // stays.
    const Node runs = Playtest::Autoplay(game, {.stages = 2, .untilPhase = "", .steers = false});
    for (const Node& run : runs.Elements()) EXPECT_EQ(run["coins"].ToInt(), 220);
    EXPECT_EQ(User::Stage(), 2);
  });
  Play([](Driver& game) {
    // With videos the skip offer is taken, which moves the player from stage 2 to 3.
    Playtest::Autoplay(game, {.untilPhase = "", .steers = false, .watchesVideos = true});
    EXPECT_EQ(User::Stage(), 3);
  });
}

TEST_F(RunEnd, TheHudPraisesRoundLevelsOfARunningCharacter) {
  struct Case {
    int from, to;
    bool isNormal, isSpecial;
  };
  Play([](Driver& game) {
    // Stores the old level as the baseline, raises the level and lets the HUD compare the two.
    // Praise left from the previous case is hidden first, or it would count for this one.
    const auto check = [](Case rise) {
      Battle().Hud().HidePraises();
      Battle().player->level = rise.from;
      Battle().Hud().InitLevelPraise();
      Battle().player->level = rise.to;
      Battle().Hud().UpdateLevelPraise();
      EXPECT_EQ(IsVisible("CLS_PraiseNormal"), rise.isNormal) << rise.from << " to " << rise.to;
      EXPECT_EQ(IsVisible("CLS_PraiseSpecial"), rise.isSpecial) << rise.from << " to " << rise.to;
    };
    ReachLobby(game);
    // The same rise that is praised during a run must pass unnoticed in the lobby.
    check({150, 250, false, false});
    Start(game);
    check({150, 250, true, false});
    // From 250 to 299 no full hundred is passed, and from 450 to 350 the level falls, so neither
    // is praised.
    check({250, 299, false, false});
    check({450, 350, false, false});
    // This jump passes 400 through 800 at once and shows the special praise alone.
    check({399, 801, false, true});
    game.Wait(1.6);
    EXPECT_FALSE(IsVisible("CLS_PraiseSpecial"));
  });
}

TEST_F(RunEnd, TheHudsOfferWorksOnlyWhileItIsOutAndItsKeysMatchThoseHeld) {
  Play([](Driver& game) {
    Start(game);
    IngameView& hud = Battle().Hud();
    int presses = 0;
    hud.ShowStartBoost([&presses] { ++presses; });
    game.Wait(0.3);
    game.Tap("BTN_StartBoost");
    hud.HideStartBoost();
    // Pressed right after hiding, before any time has passed, and it must not count any more.
    game.Tap("BTN_StartBoost");
    EXPECT_EQ(presses, 1);
    game.Wait(0.3);
    EXPECT_FALSE(IsVisible("BTN_StartBoost"));

    // Five keys light three lamps, because the display ends there.
    for (const auto& [held, lit] : {std::pair{0, 0}, {2, 2}, {5, 3}}) {
      Common::UserData::SetGoldenKey(held);
      hud.ShowGoldKey();
      game.Step();
      int count = 0;
      hud.Owner().ForEachInTree([&count](const Object& part) { count += part.Name() == "GO_On"; });
      EXPECT_EQ(count, lit);
    }
  });
}

TEST_F(RunEnd, AWonTicketFliesIntoItsCounter) {
  Play([](Driver& game) {
    Start(game);
    Common::UserData::SetBossTicket(1);
    Battle().Hud().ShowAcquireTicketUI(Battle().player->Owner().Position());
    // The balance rises while the ticket is in the air, but the counter has to show 1 until it
    // lands.
    Common::UserData::SetBossTicket(2);
    game.Wait(0.3);
    const Object& ticket = *Battle().Hud().Owner().FindChild("RTF_Partial_TicketIcon");
    const Object& counter = *Battle().Hud().Owner().FindChild("RTF_TicketHud");
    EXPECT_TRUE(ticket.IsActive());
    EXPECT_NEAR(ticket.Position().x, 0, 100) << "it starts over the character";
    EXPECT_GT(glm::distance(ticket.Position(), counter.Position()), 100);
    EXPECT_EQ(TextOf("RTF_TicketHud/TMP_TicketAmount"), "1");

    game.Wait(0.5);
    EXPECT_FALSE(ticket.IsActive());
    EXPECT_LT(glm::distance(ticket.Position(), counter.Position()), 1);
    EXPECT_EQ(TextOf("RTF_TicketHud/TMP_TicketAmount"), "2");
  });
}

TEST_F(RunEnd, EveryScreenFitsInEveryLanguage) {
  LayBrokenTrack(1);
  PlayInEveryLanguageAndSize([](Driver& game) {
    const auto expectFit = [&game](std::string_view screen) {
      Await(game, screen);
      ExpectTextsFit(screen);
    };
    Start(game);
    // Nobody presses the button here, so the callback can stay empty.
    Battle().Hud().ShowStartBoost({});
    Battle().Hud().ShowTutoMoveUI();
    // Shows the banners together, so that one pass measures them all.
    for (const auto& banner : Battle().Hud().Owner().FindChild("CLS_Praise")->Children()) banner->SetActive(true);
    expectFit("BTN_StartBoost");

    expectFit("ReviveView");
    game.Tap("BTN_SkipAD");
    expectFit("ReviveWaitView");
    game.Tap("TouchCatcher");
    // The second fall on the same broken road brings this offer.
    expectFit("SkipThisLevelView");
    game.Tap("BTN_NoThanks");
    expectFit("CLS_IncreaseCoin");
    Await(game, "BTN_NextStage");
    // The run has failed, so the title for success is switched on by hand to be measured as well.
    Show(Object::World().FindDescendant("GO_TitleComplete"), true);
    expectFit("GO_MiddleResult");
  });
}

}  // namespace
