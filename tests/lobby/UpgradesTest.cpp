/*
 * Buys upgrades on the cards of the lobby and checks prices, levels, balance and the videos
 * offered to a player who is short of coins. Most tests seed stage, coins and stored levels,
 * launch the lobby and compare the cards with the game's state. The price format is tested on its
 * own, without a game.
 */
#include <climits>

#include "lobby/BottomView.h"
#include "lobby/LobbyTest.h"

using Playtest::IsVisible;
using Quorbit::Lobby::UI::BottomView;

namespace {

using Upgrades = LobbyTest;

// Units go up in thousands, and zeros at the end are dropped. Halves round up: 1,234,499 gives
// 1.234M and 1,234,500 gives 1.235M. T is the largest unit, so huge prices keep a long number
// before it, and negative ones are grouped but not shortened.
TEST(UpgradePrice, IsShortenedToThreeDecimals) {
  const std::pair<int64_t, const char*> cases[] = {
      {999, "999"},
      {1000, "1K"},
      {1500, "1.5K"},
      {10'050, "10.05K"},
      {999'999, "999.999K"},
      {1'234'499, "1.234M"},
      {1'234'500, "1.235M"},
      {2'000'000'000, "2B"},
      {-1'234'567, "-1,234,567"},
      {INT64_MAX, "9223372.037T"},
  };
  for (const auto& [cost, text] : cases) EXPECT_EQ(BottomView::GetCostString(cost), text);
}

TEST_F(Upgrades, BeforeTheyOpenTheHeroStillStartsAtTheStoredLevel) {
  SeedPlayer(1, 1000);
  SeedPrefs({{"UpgradeStartLevel", 9}});
  InLobby([](Driver& game) {
    EXPECT_FALSE(IsVisible("BottomView"));
    EXPECT_EQ(game.State()["level"].ToInt(), 9);
  });
}

TEST_F(Upgrades, WhatIsBoughtIsThereAfterARestart) {
  // The start level costs 80 and then 85, and the other two cards 80 each, so 325 coins are spent
  // to the last one.
  SeedPlayer(2, 80 + 85 + 80 + 80);
  InLobby([](Driver& game) {
    for (const char* card : {"BTN_StartLevel", "BTN_StartLevel", "BTN_OfflineReward", "BTN_BossCritical"})
      game.Tap(card);
    EXPECT_EQ(game.State()["level"].ToInt(), 3);
  });
  InLobby([](Driver& game) {
    EXPECT_EQ(Coins(game), 0);
    EXPECT_EQ(game.State()["level"].ToInt(), 3);
    EXPECT_EQ(TextOf("TMP_StartLevel"), "等级.3");
    EXPECT_EQ(TextOf("TMP_OfflineReward"), "10");
    EXPECT_EQ(TextOf("TMP_BossCriticalProbability"), "1%");
  });
}

TEST_F(Upgrades, APlayerWhoIsShortGetsOneVideoForEachInAStage) {
  // One coin less than the first price, so the cards offer videos.
  SeedPlayer(2, 79);
  InLobby([](Driver& game) {
    Watch(game, "BTN_StartLevel");
    Watch(game, "BTN_StartLevel");
    // The second round of taps must not raise the level again.
    EXPECT_EQ(game.State()["level"].ToInt(), 2);

    Watch(game, "BTN_OfflineReward", Ads::skip);
    Watch(game, "BTN_OfflineReward");
    EXPECT_EQ(TextOf("TMP_OfflineReward"), "5");

    EXPECT_FALSE(IsVisible("CLS_OfflineRewardAd"));
    EXPECT_TRUE(IsVisible("CLS_BossCriticalAd"));
    EXPECT_EQ(Coins(game), 79);
  });
  // A new stage brings the offer back.
  SeedPlayer(3, 79);
  InLobby([](Driver&) { EXPECT_TRUE(IsVisible("CLS_StartLevelAd")); });
}

TEST_F(Upgrades, NothingIsSoldPastTheCap) {
  SeedPlayer(2, 1'000'000);
  // INT_MAX has no next level that fits an int, so the cap must be tested without adding one.
  SeedPrefs({{"UpgradeStartLevel", 5000}, {"UpgradeOfflineReward", INT_MAX}, {"UpgradeBossCritical", 99}});
  InLobby([](Driver& game) {
    game.Tap("BTN_BossCritical");
    // Noted after the first tap, so the taps that follow must cost nothing.
    const int coins = Coins(game);
    for (const std::string upgrade : {"StartLevel", "OfflineReward", "BossCritical"}) {
      game.Tap("BTN_" + upgrade);
      EXPECT_EQ(TextOf("TMP_" + upgrade + "Cost"), "MAX");
    }
    EXPECT_EQ(Coins(game), coins);
    EXPECT_EQ(TextOf("TMP_StartLevel"), "等级5000");
    EXPECT_EQ(TextOf("TMP_BossCriticalProbability"), "50%");
  });
}

TEST_F(Upgrades, ALevelBelowTheFirstIsNeverFree) {
  SeedPlayer(2, 100);
  // Levels below the first are priced like the first, so 100 coins become 20.
  SeedPrefs({{"UpgradeOfflineReward", 0}, {"UpgradeBossCritical", INT_MIN}});
  InLobby([](Driver& game) {
    for (const std::string upgrade : {"OfflineReward", "BossCritical"}) {
      EXPECT_EQ(TextOf("TMP_" + upgrade + "Cost"), "80") << upgrade;
    }
    game.Tap("BTN_BossCritical");
    EXPECT_EQ(Coins(game), 20);
  });
}

TEST_F(Upgrades, AnInterstitialComesOnlyAfterEnoughPurchases) {
  // SeedPlayer would switch the ads off, so the user is seeded directly.
  SeedUser({{"stage", 7}, {"coin", 1000}});
  SeedRemoteConfig({{"IS_C_UPGRADE", "3"}, {"IS_P_UPGRADE", "1"}, {"INTERSTIAL_INTERVAL", "5"}});
  InLobby([](Driver& game) {
    game.Wait(10);
    // A held ad stays on the screen, where the test can see it.
    game.SetAds(Ads::hold);
    for (int purchase = 1; purchase <= 3; ++purchase) {
      game.Tap("BTN_StartLevel");
      game.Wait(0.5);
      EXPECT_EQ(IsVisible("AdCard"), purchase == 3) << purchase;
    }
  });
}

}  // namespace
