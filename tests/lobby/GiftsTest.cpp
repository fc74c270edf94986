/*
 * Checks the coins given away in the lobby: for time spent offline, for waiting, and for watching
 * a video. Each test seeds the save, preferences or remote values and then enters the lobby one or
 * more times, each time as a new launch on what the last one left. That shows both the payment and
 * that a claimed gift is not paid again. Extreme seeds check that sums stop at INT_MAX.
 */
#include <climits>

#include "app/save/UserData.h"
#include "battle/flow/BattleManager.h"
#include "lobby/LobbyTest.h"
#include "lobby/OfflineRewardView.h"
#include "lobby/TimeRewardHelper.h"

using Playtest::IsVisible;
using Quorbit::Common::UserData;

namespace {

class OfflineReward : public LobbyTest {
 protected:
  // Puts the last save this many minutes before the launch, by the game's clock and not the real
  // one.
  void SeedMinutesAway(int minutes) { SeedPrefs({{"LastSaveTime", options.now.AddMinutes(-minutes).ToString()}}); }
};

TEST_F(OfflineReward, PaysForEachHalfHourUpToItsCap) {
  InLobby([](Driver&) {
    // At level 2 each full half hour pays 10, so 59 minutes still pay 10 and a day pays 48 * 10 =
    // 480. After 26 hours 520 would be due, but the cap is 500. Levels 0 and 9999 pay nothing, nor
    // does a last save in the future.
    const struct {
      int level;
      float minutes;
      int coins;
    } cases[] = {{2, 29, 0},  {2, 30, 10},    {2, 59, 10},  {2, 24 * 60, 480}, {2, 26 * 60, 500},
                 {0, 600, 0}, {9999, 600, 0}, {2, -600, 0}, {100, 1e9f, 500}};
    for (const auto& [level, minutes, coins] : cases) {
      UserData::SetUpgradeOfflineReward(level);
      UserData::Cheat_SaveCurrentTimeAddMinute(-minutes);
      EXPECT_EQ(Quorbit::Lobby::UI::OfflineRewardView::GetOfflineRewardAmount(), coins) << level << ", " << minutes;
    }
  });
}

TEST_F(OfflineReward, HoldsTheLobbyUntilItIsClaimedOnce) {
  SeedPlayer(2);
  SeedMinutesAway(65);
  InLobby([](Driver& game) {
    // The reward's window is in the way, so no run can start until it is claimed.
    EXPECT_FALSE(StartsRun(game));
    game.Until("widget", "BTN_ClaimReward");
    Hammer(game, "BTN_ClaimReward");
    // 65 minutes hold two full half hours, worth 10 together, and the repeated taps must not pay
    // them twice.
    EXPECT_EQ(Coins(game), 10);
  });
  InLobby([](Driver& game) {
    EXPECT_EQ(Coins(game), 10);
    EXPECT_TRUE(StartsRun(game));
  });
}

TEST_F(OfflineReward, OnlyAWatchedVideoDoublesIt) {
  SeedPlayer(2);
  SeedMinutesAway(100 * 60);
  InLobby([](Driver& game) {
    // A skipped video pays nothing but leaves the offer open for the second try.
    Watch(game, "BTN_ClaimRewardAd", Ads::skip);
    EXPECT_EQ(Coins(game), 0);
    Watch(game, "BTN_ClaimRewardAd");
    // 100 hours are far past the cap of 500, and the video doubles that.
    EXPECT_EQ(Coins(game), 1000);
    EXPECT_TRUE(StartsRun(game));
  });
}

class TimeReward : public LobbyTest {
 protected:
  static constexpr int STAGE = 7;
  // With the stage at 7 this is 140 coins.
  static constexpr int COINS = STAGE * 20;

  TimeReward() {
    SeedPlayer(STAGE);
    // Short and few, so that a test can reach the day's limit: a reward after 10 seconds, twice a
    // day.
    SeedRemoteConfig({{"TIME_REWARD_SECONDS", "10"}, {"TIME_REWARD_COUNT", "2"}});
  }

  static float SecondsLeft() { return Quorbit::Lobby::TimeRewardHelper::InLobby::TimeRewardLeftTime(); }
};

TEST_F(TimeReward, ComesSoManyTimesADay) {
  InLobby([](Driver& game) {
    game.Tap("CLS_TimeRerward");
    EXPECT_TRUE(IsVisible("CLS_TimeRewardPopupWait"));
    game.Until("widget", "BTN_Claim", 13);
    game.Tap("BTN_Claim");
    EXPECT_EQ(Coins(game), COINS);

    game.Wait(11);
    game.Tap("CLS_TimeRerward");
    game.Wait(0.5);
    Watch(game, "BTN_X2Get", Ads::skip);
    EXPECT_EQ(Coins(game), COINS);
    Watch(game, "BTN_X2Get");
    // The first claim paid 140 and the second, doubled by the video, 280, which makes 420. With
    // two claims the day's limit is reached and the button goes.
    EXPECT_EQ(Coins(game), 3 * COINS);
    EXPECT_FALSE(IsVisible("CLS_TimeRerward"));
  });
  InLobby([](Driver&) { EXPECT_FALSE(IsVisible("CLS_TimeRerward")); });

  options.now = options.now.AddDays(1);
  InLobby([](Driver&) {
    EXPECT_TRUE(IsVisible("CLS_TimeRerward"));
    EXPECT_GT(SecondsLeft(), 0);
  });
}

TEST_F(TimeReward, IsPaidOnceHoweverFastItIsClaimedAndCannotOverflow) {
  // At 20 coins a stage the reward would be about ten times INT_MAX, so the balance has to stop at
  // INT_MAX.
  SeedPlayer(INT_MAX / 2);
  // No seconds are left, so the reward is ready as soon as the lobby opens.
  SeedPrefs({{"aceh_trlt", 0}});
  const auto claim = [](Driver& game) {
    game.Tap("CLS_TimeRerward");
    game.Until("widget", "BTN_Claim");
    Hammer(game, "BTN_Claim");
  };
  EXPECT_EQ(InLobby(claim)["coins"].ToInt(), INT_MAX);

  SeedPlayer(STAGE);
  SeedPrefs({{"aceh_trlt", 0}, {"aceh_ttrc", 0}});
  EXPECT_EQ(InLobby(claim)["coins"].ToInt(), COINS);
}

TEST_F(TimeReward, LeftUnclaimedItCountsAgainInEachLobby) {
  SeedPrefs({{"aceh_trlt", 0}});
  // Nobody claims, yet the first two lobbies use up the two rewards of the day, and the third has
  // none.
  for (const bool isOffered : {true, true, false}) {
    InLobby([isOffered](Driver&) { EXPECT_EQ(IsVisible("CLS_TimeRerward"), isOffered); });
  }
}

TEST_F(TimeReward, RunsInTheLobbyAndInARunButNotInTheBackground) {
  SeedPrefs({{"aceh_trlt", 3730}});
  InLobby([](Driver& game) {
    const float before = SecondsLeft();
    game.Pause(600);
    game.Wait(2);
    EXPECT_NEAR(SecondsLeft(), before - 2, 0.2);
    // 3730 seconds less the 2 waited are 3728, or 62:08. The ten minutes in the background do not
    // count; the last digit is left open for rounding.
    EXPECT_EQ(TextOf("TMP_LeftTime").substr(0, 4), "62:0");

    EXPECT_TRUE(StartsRun(game));
    game.Wait(1);
    game.Pause(600);
    game.Wait(1);
    Quorbit::Battle().RestartBattle();
    game.Until("widget", "TMP_LeftTime");
    game.Wait(0.1);
    // Two seconds in the lobby, two in the run and the time for starting and returning make about
    // 4.5, again without the pause.
    EXPECT_NEAR(SecondsLeft(), before - 4.5, 0.5);
  });
}

using ExtraCoins = LobbyTest;

TEST_F(ExtraCoins, AreOfferedOnceAStageAndCannotOverflow) {
  SeedPlayer(2);
  SeedPrefs({{"aceh_lcefi", 150}});
  InLobby([](Driver& game) {
    // The 150 seeded is offered as 300.
    EXPECT_EQ(TextOf("TMP_GetCoinValue"), "+300");
    Watch(game, "CLS_GetCoin", Ads::skip);
    EXPECT_EQ(Coins(game), 0);
    Watch(game, "CLS_GetCoin");
    EXPECT_EQ(Coins(game), 300);
    EXPECT_FALSE(IsVisible("CLS_GetCoin"));
  });
  InLobby([](Driver&) { EXPECT_FALSE(IsVisible("CLS_GetCoin")); });

  // A new stage brings the offer back. The 300 coins already held would carry the sum past
  // INT_MAX, where it has to stop.
  SeedPlayer(3, 300);
  SeedPrefs({{"aceh_lcefi", INT_MAX}});
  InLobby([](Driver& game) {
    Watch(game, "CLS_GetCoin");
    EXPECT_EQ(Coins(game), INT_MAX);
  });
}

}  // namespace
