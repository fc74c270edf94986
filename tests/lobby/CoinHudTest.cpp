/*
 * Checks how the coin counter follows the balance: a gain sends out pieces and the number rises as
 * they land, while a loss shows at once. WithCounter builds a scene with just the counter, seeds
 * 100 coins, launches the game and stores the counter in `hud` before the test's script runs. The
 * scripts change the balance through User and compare the shown text and the number of flying
 * pieces over time.
 */
#include "app/save/User.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "lobby/CoinHud.h"
#include "lobby/PartialCoin.h"
#include "support/game/GameTest.h"

using namespace Engine;
using Korvel::Core::User;

namespace {

/// A counter alone on the screen, at 100 coins.
class CoinHudTest : public GameTest {
 protected:
  void WithCounter(const std::function<void(Driver&)>& script) {
    AddContent("Scenes/Counter.yaml",
               "children: [{from: Prefabs/UI/Kit/Screen, children: [{from: Prefabs/UI/CoinHud}]}]");
    options.scene = "Counter";
    options.isDeveloperBuild = true;
    SeedUser({{"coin", 100}});
    Play([&](Driver& game) {
      // Gives the scene time to come up before the counter is looked up.
      game.Wait(0.1);
      hud = FindActive<CoinHud>();
      script(game);
    });
  }

  // stoi stops at the first character that is not a digit, so this relies on the number being
  // shown without separators.
  int Shown() const { return std::stoi((*hud)[CoinHud::TMP::Coin]->GetText()); }
  static size_t Pieces() { return FindAllActive<PartialCoin>().size(); }

  // Set by WithCounter for each launch and meant for use within its script.
  Ref<CoinHud> hud;
};

TEST_F(CoinHudTest, AGainBurstsFromTheSpreadCentreAndCountsUpAsThePiecesLand) {
  WithCounter([this](Driver& game) {
    hud->SetSpreadCenter_WorldPosition_WithoutZ({-100, -300, 7});
    User::AddCoin(1000);
    EXPECT_EQ(Pieces(), 35u);
    // The pieces start at the given point with its z of 7 replaced by 0.
    EXPECT_EQ(FindActive<PartialCoin>()->Owner().Position(), Vec3(-100, -300, 0));

    ASSERT_TRUE(game.WaitFor([] { return Pieces() < 35; }, 2));
    // One piece of 35 carries about 1000 / 35 = 29 coins, so after the first landing the counter
    // shows about 129, still under 150.
    EXPECT_LT(Shown(), 150);
    game.Wait(0.3);
    EXPECT_GT(Shown(), 150);
    EXPECT_LT(Shown(), 1100);
    ASSERT_TRUE(game.WaitFor([] { return Pieces() == 0; }, 2));
    game.Wait(0.05);
    EXPECT_EQ(Shown(), 1100);
  });
}

TEST_F(CoinHudTest, ASecondGainFliesAgainWithAllThatIsStillToShow) {
  WithCounter([this](Driver& game) {
    User::AddCoin(1);
    game.Wait(0.9);
    EXPECT_EQ(Pieces(), 1u) << "a lone piece takes the longest flight";
    EXPECT_EQ(Shown(), 100);

    User::AddCoin(2);
    // 1 + 2 = 3 coins are still to show, with a piece for each, and the counter ends at 100 + 3.
    EXPECT_EQ(Pieces(), 3u);
    game.Wait(2);
    EXPECT_EQ(Shown(), 103);
  });
}

TEST_F(CoinHudTest, LossesAndImmediateGainsShowAtOnce) {
  WithCounter([this](Driver&) {
    User::AddCoin(-30);
    // Read without letting any time pass, so the change has to show within the call itself.
    EXPECT_EQ(Shown(), 70);
    hud->SetUseImmediatelyRefresh(true);
    User::AddCoin(500);
    EXPECT_EQ(Shown(), 570);
    EXPECT_EQ(Pieces(), 0u);
  });
}

TEST_F(CoinHudTest, HiddenInMidFlightItReturnsWithTheBalanceAndNoPieces) {
  WithCounter([this](Driver& game) {
    User::AddCoin(1000);
    // Long enough for the burst to be under way, but too short for all pieces to land.
    game.Wait(0.4);
    Show(hud, false);
    game.Wait(0.1);
    Show(hud, true);
    EXPECT_EQ(Pieces(), 0u);
    EXPECT_EQ(Shown(), 1100);
  });
}

TEST_F(CoinHudTest, TheFrameGrowsToItsLimitAndThenTheNumberShrinks) {
  WithCounter([this](Driver& game) {
    const Rect& frame = *hud->Owner().Get<Rect>();
    EXPECT_EQ(frame.Width(), 160);
    // The amounts rise, so each is a gain and needs the wait below to finish counting. They go up
    // to the ten digits of INT_MAX, for which the frame stops at 256 and the text has to fit
    // inside.
    for (const int coin : {9999, 123456, 88888888, INT_MAX}) {
      User::SetCoin(coin);
      game.Wait(2);
      EXPECT_EQ(Shown(), coin);
      ExpectTextsFit("CoinHud");
    }
    EXPECT_EQ(frame.Width(), 256);
  });
}

}  // namespace
