/*
 * Follows a run through fights, deaths, revival, the bonus worlds, the finish and the result
 * screen, and checks what each leaves in the level, the saved stage, the coins and the engine's
 * time scale. Most tests lay a short track as the first wave, launch it, advance to a position or
 * phase and then read the live battle. Saved data, remote values and content are seeded before the
 * launch that has to read them. Tests that run at several frame rates compare positions with a
 * tolerance where the step length matters.
 */
#include <limits>

#include "RunTest.h"
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "battle/flow/DiaHelper.h"
#include "battle/flow/TimeManager.h"
#include "battle/stage/WaveInfo.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/units/BossEnemy.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/host/Frame.h"
#include "playtest/Autoplay.h"

using namespace Engine;
using namespace Quorbit;
using Korvel::Core::User;
using Playtest::AdViewer;

namespace {

constexpr int INT_LARGEST = std::numeric_limits<int>::max(), INT_SMALLEST = std::numeric_limits<int>::min();

TEST_P(RunAtFrameRateTest, TheFirstStageIsWonWithoutSteering) {
  PlayRun([](Driver& game) {
    game.Until("phase", "ENDGAME");
    // The next stage is saved as soon as the end phase begins, before the boss has been fought.
    EXPECT_EQ(User::Stage(), 2);
    game.Until("phase", "ENDGAME_CLIMAX", 10);
    game.Until("phase", "IDLE_ENTER", 10);
    EXPECT_TRUE(Battle().isBossDefeated);
    EXPECT_TRUE(Battle().curWaveObj->bossEnemy()->isDead());
    EXPECT_FLOAT_EQ(DiaHelper::EndGameMultiplyValue, 4.5f);
    EXPECT_EQ(DiaHelper::EarnedDiaCount, 10) << "one for each bar";
    EXPECT_GT(Hero().TranscendLevel(), 0);
    game.Wait(1);
    EXPECT_EQ(TimeManager::timeScale(), 1);
  });
}

TEST_F(RunTest, LevelsDecideAFight) {
  const auto red = [](float z, int level) {
    return Place("Units/RedEnemy", 0, z, fmt::format("EnemyInitializer: {{initialLevel: {}}}", level));
  };
  // The levels sit on the edge of the rule: 15 meets 15 and wins, which makes 15 + 15 = 30, one
  // short of the two at 31. Those stand 3 units apart, so the second is met right after the blow
  // from the first.
  Lay({Road(0, 400), red(30, 15), red(60, 31), red(63, 31), Place("Track/Spikes", 0, 120),
       Place("Track/Spikes", 0, 170)});
  PlayRun([](Driver& game) {
    Hero().SetLevel(15);
    RunTo(game, 40);
    EXPECT_EQ(Hero().level, 30) << "an equal is beaten";
    // A negative speed means that the blow is driving the hero back.
    EXPECT_TRUE(game.WaitFor([] { return Hero().moveSpeed < 0; }, 2));
    RunTo(game, 80);
    EXPECT_EQ(Hero().level, 20) << "one blow, then a moment of safety";
    RunTo(game, 180);
    // The two spikes take the hero from 20 down to 1, where the level stops.
    EXPECT_EQ(Hero().level, 1);
    EXPECT_TRUE(Hero().isAlive()) << "nothing kills before the finish line";
  });
}

TEST_P(RunAtFrameRateTest, TheGuardsKillAWeakHeroInSlowMotion) {
  // The road offers nobody to beat, so the hero arrives at the guards with its starting level.
  Lay({Road(0, 40), "{at: Ending, position: [0, 0, 40]}"});
  PlayRun([](Driver& game) {
    game.Until("phase", "DEAD", 10);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    EXPECT_EQ(User::Stage(), 2);
    game.Until("phase", "GOLD_KEY_REWARD", 5);
    EXPECT_FALSE(Battle().isBossDefeated);
    // The slow motion changes the engine's scale and its physics step, so both have to be back
    // once the death is over.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::PhysicsStep(), Time::DEFAULT_PHYSICS_STEP);
  });
}

TEST_F(RunTest, NeitherASecondDeathNorAReloadLeavesTheEngineSlow) {
  Lay({Road(0, 200), Place("Track/ForceKillZone", 0, 20)});
  for (const bool reloads : {false, true}) {
    PlayRun([reloads](Driver& game) {
      game.Until("phase", "DEAD", 5);
      // Long enough to be in the slow motion of the first death, so that the second death or the
      // reload interrupts it.
      game.Wait(0.3);
      // Both branches of a conditional must be void if one is, hence the cast.
      reloads ? Battle().RestartBattle() : static_cast<void>(Hero().Die());
      game.Wait(3);
      EXPECT_EQ(Time::Scale(), 1);
      EXPECT_EQ(Time::PhysicsStep(), Time::DEFAULT_PHYSICS_STEP);
    });
  }
}

TEST_P(RunAtFrameRateTest, AFallCanBeRevivedWithTheLevelAndABoost) {
  // The hole runs from 50 to 80. The first four enemies raise the hero from 1 to 5, and the second
  // four at 90 lie between the hole and the respawn point at 110. Touching them on the way would
  // give 9.
  Lay({Road(0, 50), Place("Units/EnemyUnit", 0, 20, "EnemyDuplicator: {count: 4}"),
       Place("Units/EnemyUnit", 0, 90, "EnemyDuplicator: {count: 4}"), Road(80, 400),
       Place("Units/RedEnemy", 0, 140, "EnemyInitializer: {initialLevel: 100}")},
      "respawnPoints: [[0, 0, 0], [0, 0, 110], [0, 0, 300]]");
  PlayRun([](Driver& game) {
    game.Until("playerPhase", "DEAD", 10);
    Playtest::Autoplay(game, {.untilPhase = "REVIVE_WAIT", .watchesVideos = true});
    game.Wait(1);
    EXPECT_EQ(HeroPosition(), Vec3(0, 0, 110));
    EXPECT_EQ(Hero().level, 5) << "nothing is touched on the way there";

    game.TapAt({270, 400});
    RunTo(game, 150);
    // The boost lets a hero of level 5 run through an enemy of level 100, and still collects its
    // level.
    EXPECT_EQ(Hero().level, 105);

    Drag(game, 8);
    game.Until("playerPhase", "DEAD", 3);
    EXPECT_EQ(BattleManager::DieCountInThisStage(), 2);
    // The new death comes while the boost could still be running, and must end it.
    EXPECT_FALSE(Hero().IsStartBoostMode());
  });
}

// Runs through a portal at z 30 into a second road at a far x, where seven coins wait before the
// exit at z 100. The coins are credited when the popup that follows is closed, not when they are
// picked up, so the helpers check the balance on both sides of it.
class BonusWorldTest : public RunAtFrameRateTest {
 protected:
  static constexpr int COINS = 7;

  // The wave refers to its portals by object name, and the good pair has fields of its own. The
  // side road spans z 20 to 140, so there is ground under the arrival as well as the exit.
  void LayPortal(bool isGood) {
    const float x = isGood ? WaveInfo::anotherDimensionPosX_Good : WaveInfo::anotherDimensionPosX;
    Lay({Road(0, 600), Place(isGood ? "Track/PortalGood" : "Track/Portal", 0, 30, "name: In"), Road(20, 140, x),
         Place("Items/Coin", x, 50, fmt::format("ItemDuplicator: {{count: {}}}", COINS)),
         Place("Track/PortalOut", x, 100, "name: Out")},
        isGood ? "_portalObj_Good: In, _portalObjOut_Good: Out" : "_portalObj: In, _portalObjOut: Out");
  }

  static bool IsPopupOn() { return BattleUIManager::Shared()->IsBonusWavePopupOn(); }

  // The balance is still 0 here, which shows that the popup holds back the payment.
  static void ReachPopup(Driver& game) {
    ASSERT_TRUE(game.WaitFor(IsPopupOn, 10));
    game.Wait(0.5);
    EXPECT_EQ(User::Coin(), 0);
  }

  // The hero returns to x 0 a little past the entrance at 30. The further 12 seconds let it run on
  // beyond 300, so a second payment or a second trip through the portal would show in the final
  // checks.
  static void ExpectBackWith(Driver& game, int coins) {
    ASSERT_TRUE(game.WaitFor([] { return !IsPopupOn(); }, 12));
    EXPECT_NEAR(HeroPosition().x, 0, 0.01f);
    EXPECT_NEAR(HeroPosition().z, 38, 3);
    game.Wait(12);
    EXPECT_GT(HeroPosition().z, 300);
    EXPECT_EQ(User::Coin(), coins);
  }
};
// A derived fixture is a suite of its own, so the instantiation for RunAtFrameRateTest does not
// cover it.
INSTANTIATE_TEST_SUITE_P(Fps, BonusWorldTest, testing::Values(20, 60, 144), testing::PrintToStringParamName());

TEST_P(BonusWorldTest, TheTimerPaysOnce) {
  LayPortal(false);
  PlayRun([](Driver& game) {
    ReachPopup(game);
    ExpectBackWith(game, COINS);
  });
}

TEST_P(BonusWorldTest, TheTimerWaitsForAVideoWhichPaysDouble) {
  LayPortal(false);
  PlayRun([](Driver& game) {
    ReachPopup(game);
    // With the half second in ReachPopup the tap comes 9.8 seconds after the popup, late in its
    // countdown, which must then hold during the video.
    game.Wait(9.3);
    game.Tap("AMT_BonusPopup/BTN_Ad");
    ExpectBackWith(game, 2 * COINS);
  });
}

TEST_P(BonusWorldTest, TheSecondPortalNeedsItsLevelAndASkippedVideoPaysNothing) {
  LayPortal(true);
  // In the first launch the level is too low, so the hero passes the portal at 30 and stays in the
  // main world. The track laid above serves both launches.
  PlayRun([](Driver& game) {
    RunTo(game, 50);
    EXPECT_FALSE(Hero().IsAnotherDimension());
  });
  PlayRun([](Driver& game) {
    Hero().SetLevel(1000);
    ReachPopup(game);
    EXPECT_NEAR(HeroPosition().x, WaveInfo::anotherDimensionPosX_Good, 0.01f);
    game.SetAds(AdViewer::Mode::skip);
    game.Tap("AMT_BonusPopup/BTN_Ad");
    game.Wait(4);
    // The skipped video neither pays nor closes the popup, so the plain reward can still be taken.
    EXPECT_EQ(User::Coin(), 0);
    game.Tap("AMT_BonusPopup/BTN_NoThanks");
    EXPECT_FALSE(IsPopupOn());
    ExpectBackWith(game, COINS);
  });
}

TEST_F(RunTest, TheBonusesAndTheLastGuardGrowWithTheStage) {
  SeedRemoteConfig(
      {{"BOSS_LEVEL_MIN", "80"}, {"BOSS_LEVEL_INCREASE", "20"}, {"BATTLECONFIG_ENDGAME_CONST_VALUE", "40"}});
  SeedUser({{"stage", 21}});  // The first wave again, and the fifth boss.
  Lay({Road(0, 40), "{at: Ending, position: [0, 0, 40]}"});
  PlayRun([](Driver& game) {
    game.Wait(0.2);
    std::multiset<int> guards;
    // Inactive objects are included, because the guards at the finish need not be switched on this
    // early.
    for (const Enemy* enemy : Battle().enemyLayer->GetAllInChildren<Enemy>(Object::Include::Inactive)) {
      if (enemy->isEndLevelEnemy) guards.insert(enemy->level);
    }
    ASSERT_FALSE(guards.empty());
    // The fifth boss has had four increases: 80 + 4 * 20 = 160. The 140 below is one increase
    // less.
    EXPECT_EQ(*guards.rbegin(), 160);
    EXPECT_TRUE(guards.contains(140));

    // Stage, multiplier and level are set by hand, so the sums do not depend on how the run went.
    User::SetStage(26);
    DiaHelper::EndGameMultiplyValue = 2.5f;
    DiaHelper::SetPlayerLevel(212);
    EXPECT_EQ(DiaHelper::BonusDiaCount(), 5 * 156 + 100);
    EXPECT_EQ(DiaHelper::BonusKillBoss(), 42);
  });
}

TEST_F(RunTest, TheStageAndTheExperimentsChooseTheWave) {
  // A wave can be loaded only if its prefab exists, so each name the cases expect is added, with
  // the shared base as its body.
  for (const char* name : {"Wave_2", "Wave_2_AA", "Wave_9_AA", "Wave_2_Hard", "Wave_9"}) {
    AddContent(fmt::format("Prefabs/EnemyWave/{}.yaml", name), "from: Prefabs/EnemyWave/Base");
  }
  // Waves repeat after twenty stages, so 22 is wave 2 and 29 is wave 9. With AB_STARTLV on, stages
  // 2 and 29 trade those waves and take the _AA prefabs, while 22 and 49 keep the plain ones.
  // Stage 29 with both experiments on shows that the trade goes before the hard variant.
  const struct {
    int stage;
    const char *trades, *isHard, *wave;
  } cases[] = {{22, "1", "0", "Wave_2"},     {2, "1", "0", "Wave_9_AA"},  {29, "1", "0", "Wave_2_AA"},
               {2, "0", "1", "Wave_2_Hard"}, {29, "1", "1", "Wave_2_AA"}, {49, "1", "0", "Wave_9"}};
  for (const auto& given : cases) {
    SeedUser({{"stage", given.stage}});
    SeedRemoteConfig({{"AB_STARTLV", given.trades}, {"AB_HARD", given.isHard}});
    Play([&given](Driver& game) {
      game.Until("loaded", "true");
      EXPECT_EQ(Battle().curWaveObj->Owner().Name(), given.wave) << "stage " << given.stage;
    });
  }
}

TEST_F(RunTest, ASlowDeviceLosesHighGraphicsUnlessThePlayerChoseThem) {
  using Option = Common::UserData::Option;
  for (const bool hasChosen : {false, true}) {
    Play([hasChosen](Driver& game) {
      Option::SetFancy(true);
      Option::SetFancyChangeByUser(hasChosen);
      game.Until("loaded", "true");
      // Three seconds at the normal rate come first, to show that the option is not dropped
      // without cause.
      game.Wait(3);
      EXPECT_TRUE(Option::Fancy());
      // Frames are run directly to choose their length: 60 of 1/20 second make three slow seconds.
      for (int frame = 0; frame < 60; ++frame) RunFrame(1.0 / 20);
      EXPECT_EQ(Option::Fancy(), hasChosen);
    });
  }
}

TEST_F(RunTest, ThePlainResultPanelPaysOnceAndGoesOn) {
  Play([](Driver& game) {
    game.Until("loaded", "true");
    // Read before the panel opens, since paying out may change what the bonus is computed from.
    const int due = DiaHelper::BonusDiaCount();
    // The reference turns null when the battle is destroyed, which is how the test sees that the
    // game has moved on.
    const Ref<BattleManager> battle = &Battle();
    BattleUIManager::Shared()->StartResultUIProc();
    game.Until("widget", "ResultPanel/Window/Panel/BTN_Ads");
    game.Tap("ResultPanel/Window/Panel/BTN_Ads");
    EXPECT_TRUE(game.WaitFor([&battle] { return !battle; }, 10));
    EXPECT_EQ(User::Coin(), 2 * due);
  });
}

TEST_F(RunTest, AnEntryThatSwitchesOnLeavesThePhaseThatWasAskedFor) {
  for (const auto phase : {E_GamePhase::GOLD_KEY_REWARD, E_GamePhase::RESULT_START}) {
    SCOPED_TRACE(std::string(EnumName(phase)));
    SeedUser({{"stage", 2}});
    SeedRemoteConfig({{"IR_STAGE_INTERVAL", "0"}});  // No trial offer.
    Play([phase](Driver& game) {
      game.Until("loaded", "true");
      Common::UserData::SetGoldenKey(2);
      Battle().SwitchPhase(phase);
      game.Until("widget", "CLS_IncreaseCoin");
      EXPECT_EQ(Battle().phase, phase) << "the result screen is up, but the phase is the one first asked for";
    });
  }
}

TEST_F(RunTest, NoStageNumberOrRemoteValueBreaksARun) {
  // The extremes of int for the stage, then an ordinary stage with the smallest remote value. The
  // first element names the pair type, and the others take it from there.
  for (const auto& [stage, value] : {std::pair{INT_LARGEST, "2147483647"}, {INT_SMALLEST, "0"}, {7, "-2147483648"}}) {
    SCOPED_TRACE(stage);
    SeedUser({{"stage", stage}});
    for (const char* key :
         {"BOSS_LEVEL_MIN", "BOSS_LEVEL_INCREASE", "BOSS_LAST_STAGE_COUNT", "TRANSCEND_LEVEL_INTERVAL",
          "START_BOOST_SPEED_UP", "START_BOOST_DURATION", "BATTLECONFIG_ENDGAME_CONST_VALUE"}) {
      SeedRemoteConfig({{key, value}});
    }
    Lay({Road(0, 90), Place("Units/Elite", 0, 40), "{at: Ending, position: [0, 0, 90]}"});
    // Stage 7 plays wave 7. So does the largest stage, by the cycle of twenty: (2147483647 - 1) %
    // 20 + 1 = 7. Both therefore get the track laid for wave 1.
    AddContent("Prefabs/EnemyWave/Wave_7.yaml", "from: Prefabs/EnemyWave/Wave_1");
    PlayRun([stage](Driver& game) {
      Hero().SetLevel(INT_LARGEST);
      Battle().EnterStartBoost();
      game.Until("phase", "IDLE_ENTER", 20);
      // Beating the elite adds levels to the largest int, so the sum has to stop there and not
      // wrap to a negative level.
      EXPECT_EQ(Hero().level, INT_LARGEST);
      // Not strictly greater, because the largest stage has no successor.
      EXPECT_GE(User::Stage(), stage);
      if (stage == INT_LARGEST) {
        EXPECT_GT(DiaHelper::BonusDiaCount(), 0);
      }
    });
  }
}

TEST_F(RunTest, TheAutoplayerFindsTheOneSafeLine) {
  // Nine enemies at x 3 lift the hero from 1 to 10. It must then leave that side before the red
  // one at 57 and cross to the narrow strip at x -2.7, the only ground from 60 to 90. After that
  // it needs the pad at x 3 to clear the gap from 123 to 140, and has to pass five hammers between
  // 200 and 308.
  Lay({Road(0, 60), Place("Track/Spikes", 0, 25), Place("Units/EnemyUnit", 3, 30, "EnemyDuplicator: {count: 9}"),
       Place("Units/RedEnemy", 3, 57, "EnemyInitializer: {initialLevel: 99}"),
       "{from: Prefabs/Track/Narrow, position: [-2.7, 0, 60], scale: [1, 1, 30]}", Road(90, 123),
       Place("Track/JumpPad", 3, 120), Road(140, 400), Place("Units/FireBulletStrong", 0, 260),
       Place("Track/Hammer", 0, 200, "repeat: {count: 5, step: [0, 0, 27]}"), "{at: Ending, position: [0, 0, 400]}"});
  PlayRun([](Driver& game) {
    Playtest::Autoplay(game, {.untilPhase = "ENDGAME"});
    EXPECT_EQ(BattleManager::DieCountInThisStage(), 0);
    // Exactly 1 + 9: no enemy was missed, and no later blow took a level.
    EXPECT_EQ(Hero().level, 10);
  });
}

}  // namespace
