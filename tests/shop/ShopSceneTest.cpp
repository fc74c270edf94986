/*
 * Plays the shop scene by pointer, from the lobby and back, and checks coins, worn items, toasts
 * and the turntable. The helpers find cells and tabs among the objects now active or visible, so
 * they speak of the open tab alone and must be called again after a change. Waits are given in
 * game seconds and are long enough for a roulette or a video to end. Tests that need a restart
 * start the game a second time on the same save.
 */
#include <gmock/gmock.h>

#include "ShopTest.h"
#include "app/localize/Locale.h"
#include "app/save/User.h"
#include "battle/player/Player.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ModelPreview.h"
#include "shop/PurchaseManager.h"
#include "shop/ShopHelper.h"
#include "shop/ShopItemView.h"
#include "support/game/TextFit.h"

using namespace Engine;
using namespace Quorbit::Shop;
using Korvel::Core::User;
using Korvel::Statics::LocaleKey;
using Playtest::AdViewer;
using Playtest::Driver;
using Playtest::IsVisible;
using Quorbit::Shop::UI::ShopItemView;
using testing::ElementsAre;

namespace {

class ShopSceneTest : public ShopTest {
 protected:
  static std::vector<std::string> OnTurntable() { return ModelsUnder(FindActive<UI::ModelController>()->Owner()); }
};

constexpr const char* SKINS = "CLS_Skin";
constexpr const char* WEAPONS = "CLS_Weapon";
constexpr double ROULETTE = 4.5;  // Seconds that are enough for it,
constexpr double VIDEO = 6;       // and for a video.

void WaitForScene(Driver& game, std::string_view scene) {
  game.Until("scene", scene);
  game.Wait(0.5);
}

void Enter(Driver& game, std::string_view lobbyButton) {
  game.Tap(lobbyButton);
  WaitForScene(game, "Shop");
}

// The way back leads to the lobby, from where Enter can be called again.
void Leave(Driver& game) {
  game.Tap("BTN_Exit");
  WaitForScene(game, "GameScene");
}

// The tabs share one name, so they are told apart by their order among the visible widgets and
// tapped by position. An index with no tab throws.
void OpenTab(Driver& game, int index) {
  std::vector<Playtest::Widget> tabs = Playtest::VisibleWidgets();
  std::erase_if(tabs, [](const Playtest::Widget& widget) { return !widget.IsNamed("TabButton"); });
  game.TapAt(tabs.at(index).Center());
}

/// Of the open tab.
ShopItemView& Cell(int itemId) {
  for (ShopItemView* cell : FindAllActive<ShopItemView>()) {
    if (cell->ShopItem()->item_id == itemId) return *cell;
  }
  throw Playtest::Failure(fmt::format("the open tab has no item {}", itemId));
}

// An active cell may lie on another slide, so it must also be among the visible widgets. Slide to
// it first, or this throws.
void TapCell(Driver& game, int itemId) {
  for (const Playtest::Widget& widget : Playtest::VisibleWidgets()) {
    if (widget.object == &Cell(itemId).Owner()) return game.TapAt(widget.Center());
  }
  throw Playtest::Failure(fmt::format("item {} is not on view", itemId));
}

std::vector<int> CellsWith(const std::function<bool(const ShopItemView&)>& isWanted) {
  std::vector<int> itemIds;
  for (const ShopItemView* cell : FindAllActive<ShopItemView>()) {
    if (isWanted(*cell)) itemIds.push_back(cell->ShopItem()->item_id);
  }
  return itemIds;
}
// Selected is the item in use; the focus frame below is the light that the roulette moves about.
std::vector<int> Selected() {
  return CellsWith([](const ShopItemView& cell) { return cell.GO_Selected->IsActive(); });
}
std::vector<int> Focused() {
  return CellsWith([](const ShopItemView& cell) { return cell.IMG_Focus->Owner().IsActive(); });
}

// Compares with the whole text in the current language, so a toast with anything added to it would
// not be found.
bool IsSaid(std::string_view key) {
  const std::string text = Korvel::Statics::ExtensionMethod::Locale(key);
  return std::ranges::count(Playtest::VisibleWidgets(), text, &Playtest::Widget::text) > 0;
}

TEST_F(ShopSceneTest, WhatIsBoughtIsWornInTheRunAlsoAfterARestart) {
  // Used in both starts. The second time the skin comes from the save, which shows that the choice
  // was stored.
  const auto expectToRunWearingThem = [](Driver& game) {
    game.TapAt({270, 560});
    game.Until("phase", "RUNNING", 2);
    EXPECT_THAT(ModelsUnder(FindActive<Quorbit::Player>()->Owner()),
                ElementsAre(Skin(User::Skin())->ItemName(), "Guitar", "Guitar"));
    EXPECT_THAT(User::Skin(), testing::AllOf(testing::Ge(2), testing::Le(6)));
  };
  SeedUser({{"coin", 600}});
  PlayFromLobby([&](Driver& game) {
    Enter(game, SKINS);
    EXPECT_THAT(OnTurntable(), ElementsAre("Rookie"));
    game.Tap("BTN_BuyRandom");
    game.Wait(ROULETTE);
    // The draw is random, so the result is read back here and later held to the range from 2 to 6.
    const int bought = User::Skin();
    EXPECT_THAT(OnTurntable(), ElementsAre(Skin(bought)->ItemName()));
    TapCell(game, 1);
    EXPECT_THAT(Selected(), ElementsAre(1));
    TapCell(game, bought);
    EXPECT_THAT(Selected(), ElementsAre(bought));
    Leave(game);

    Enter(game, WEAPONS);
    OpenTab(game, 1);
    TapCell(game, 14);
    game.Wait(VIDEO);
    EXPECT_EQ(Cell(14).TMP_AdsCost->GetText(), "1/2");
    // One video of two is paid, so the first weapon is still the one in use.
    EXPECT_EQ(User::Item(), 1);
    TapCell(game, 14);
    game.Wait(VIDEO);
    EXPECT_THAT(Selected(), ElementsAre(14));
    Leave(game);
    expectToRunWearingThem(game);
  });
  // 600 coins less the 500 of the random buy; the weapon cost none.
  EXPECT_EQ(PlayFromLobby(expectToRunWearingThem)["coins"].ToInt(), 100);
}

TEST_F(ShopSceneTest, FastPressesChargeAndPayOnce) {
  SeedUser({{"coin", 5000}});
  SeedRemoteConfig({{"SHOP_SKIN_ADS_REWARDCOIN", "0"}});
  PlayFromLobby([](Driver& game) {
    Hammer(game, SKINS);
    WaitForScene(game, "Shop");
    // The first button starts the roulette, and the other two must do nothing while it turns: the
    // coins show one buy and no video, and the shop is still open for the presses below.
    for (const char* button : {"BTN_BuyRandom", "BTN_AdsMoreCoin", "BTN_Exit"}) Hammer(game, button);
    game.Wait(VIDEO);
    EXPECT_EQ(User::Coin(), 4500);
    EXPECT_EQ(TextOf("TMP_BuyRandomCost"), "750");

    Hammer(game, "BTN_AdsMoreCoin");
    // Long enough for a second video, so that a double payment would show up in the coins.
    game.Wait(2 * VIDEO);
    EXPECT_EQ(User::Coin(), 5000) << "an amount of 0 pays the default";
  });
}

TEST_F(ShopSceneTest, TheRouletteHopsEighteenTimesAndTheLastItemNeedsNone) {
  // 500 for the first buy and 750 for the second. Items that are given do not raise the price.
  SeedUser({{"coin", 1250}});
  PlayFromLobby([](Driver& game) {
    // Leaves skins 5 and 6 of the group, so each hop goes from one to the other and can be seen as
    // a change.
    for (const int skin : {2, 3, 4}) PurchaseManager::Instance().GiveItem(Category::Skin, skin);
    Enter(game, SKINS);
    game.Tap("BTN_BuyRandom");
    const double start = game.Clock();
    int hops = 0;
    std::vector<int> last;
    game.WaitFor([&] {
      const bool hasLanded = User::Skin() != 1;
      // exchange returns the old list, while the right side refers to the variable that it has
      // just refilled, so this compares the last frame with the present one. Frames with nothing
      // lit are passed over, and the first light counts as a hop.
      if (!hasLanded && !Focused().empty() && std::exchange(last, Focused()) != last) ++hops;
      return hasLanded;
    });
    EXPECT_EQ(hops, 18);
    EXPECT_NEAR(game.Clock() - start, 2.73, 0.4);
    const int first = User::Skin();
    game.Wait(0.5);
    EXPECT_THAT(Focused(), ElementsAre(first));
    game.Wait(0.6);

    game.Tap("BTN_BuyRandom");
    // With a single item left there is nothing to draw, so it is in use at once, without a wait.
    // Two buys bring the price to 500 + 2 * 250 = 1,000.
    EXPECT_THAT(Selected(), ElementsAre(first == 5 ? 6 : 5));
    EXPECT_FALSE(IsVisible("BTN_BuyRandom"));
    EXPECT_EQ(TextOf("TMP_BuyRandomCostLocked"), "1,000");
  });
}

TEST_F(ShopSceneTest, AChangeOfTabLeavesNoSlideLockedAndNoFrameLit) {
  SeedUser({{"coin", 500}});
  PlayFromLobby([](Driver& game) {
    Enter(game, SKINS);
    game.Tap("BTN_ToNextList");
    // Changes the tab while the list is still sliding. The slide must be finished or dropped in
    // such a way that the second page is shown and the button back still works.
    OpenTab(game, 1);
    OpenTab(game, 0);
    EXPECT_EQ(TextOf("TMP_BuyRandomCostLocked"), "1,750");
    game.Tap("BTN_ToBeforeList");
    game.Wait(0.3);

    game.Tap("BTN_BuyRandom");
    game.Wait(0.3);
    // Leaves the tab in the middle of the roulette. The buy stands, but no frame may stay lit
    // after the return.
    OpenTab(game, 1);
    game.Wait(ROULETTE);
    OpenTab(game, 0);
    EXPECT_THAT(Focused(), ElementsAre());
    EXPECT_THAT(Selected(), ElementsAre(User::Skin()));
  });
}

TEST_F(ShopSceneTest, EachKindOfCellSaysHowItIsHadAndAFullSilhouetteIsClaimed) {
  // The first record is full, so skin 16 can be claimed with a video. Skins 17 and 18 stay locked.
  SeedJson("shadow_reward", R"({"rds":[{"i":"1","v":"100","m":"100"},{"i":"3","v":"10","m":"200"}]})");
  PlayFromLobby([](Driver& game) {
    // Opens the shop on the slide with item 99, so its cell can be tapped without sliding first.
    ShopHelper::ShowShop(Category::Skin, 99);
    WaitForScene(game, "Shop");
    TapCell(game, 99);
    game.Wait(0.3);
    EXPECT_TRUE(IsSaid(LocaleKey::SHOP_TOAST_COMINGSOON));
    EXPECT_EQ(TextOf("TMP_AdsMoreCoinValue"), "+500");
    game.Tap("BTN_ToBeforeList");
    game.Wait(3);

    TapCell(game, 17);
    game.Wait(0.3);
    EXPECT_TRUE(IsSaid(LocaleKey::SHOP_TOAST_SR_LOCKED));
    EXPECT_THAT(CellsWith([](const auto& cell) { return cell.IMG_LockedStyleB->Owner().IsActive(); }),
                ElementsAre(17, 18));

    game.SetAds(AdViewer::Mode::skip);
    TapCell(game, 16);
    EXPECT_TRUE(game.WaitFor([] { return IsSaid(LocaleKey::TOAST_FAIELD_LOAD_ADS); }, VIDEO));
    // The failed video has changed nothing, and the same cell can be tried again.
    EXPECT_EQ(User::Skin(), 1);
    game.SetAds(AdViewer::Mode::earn);
    game.Wait(3);
    TapCell(game, 16);
    game.Wait(VIDEO);
    EXPECT_THAT(Selected(), ElementsAre(16));

    OpenTab(game, 0);
    TapCell(game, 2);
    game.Wait(0.3);
    // A tap on an item of the random group buys nothing and leaves the worn skin as it is.
    EXPECT_TRUE(IsSaid(LocaleKey::SHOP_TOAST_NOT_BUY));
    EXPECT_EQ(User::Skin(), 16);
  });
}

TEST_F(ShopSceneTest, AnItemWithoutAModelLeavesTheTurntableEmpty) {
  // Replaces the axe's model with an empty one, so the item exists and can be owned but has
  // nothing to show.
  AddContent("Prefabs/Weapons/Axe.yaml", "children: []");
  PlayFromLobby([this](Driver& game) {
    PurchaseManager::Instance().GiveItem(Category::Weapon, 2);
    Enter(game, WEAPONS);
    TapCell(game, 2);
    EXPECT_THAT(OnTurntable(), ElementsAre());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("path: Prefabs/Weapons/Axe")));
    // The turntable must recover with the next item that has a model.
    TapCell(game, 1);
    EXPECT_THAT(OnTurntable(), ElementsAre("Sword"));
  });
}

TEST_F(ShopSceneTest, LeavingShowsAnInterstitialAsOftenAsTheRemoteChanceSays) {
  // Takes the limits of level and interval out of the way, so that the chance decides.
  SeedRemoteConfig({{"INTERSTIAL_START_LEVEL", "1"}, {"INTERSTIAL_INTERVAL", "0"}});
  for (const auto& [chance, expected] : {std::pair("0", 0), {"0.999", 1}}) {
    SeedRemoteConfig({{"IS_P_SHOP", chance}});
    PlayFromLobby([expected](Driver& game) {
      Enter(game, SKINS);
      game.Wait(6);  // Longer than the least time between two ads.
      Leave(game);
      game.Wait(3);
      EXPECT_EQ(User::IsImpressionCount(), expected);
      // The lobby must still answer after the ad, and the shop open again.
      Enter(game, WEAPONS);
    });
  }
  EXPECT_THAT(dataFolder.Read("events.jsonl"), testing::HasSubstr("shop_enter"));
}

TEST_F(ShopSceneTest, FiftyVisitsLeaveNoObjectBehind) {
  PlayFromLobby([](Driver& game) {
    const auto visit = [&game](int number) {
      Enter(game, number % 2 ? SKINS : WEAPONS);
      Leave(game);
      return game.State()["objects"].ToInt();
    };
    // The count starts after a first visit, since that one may create objects that last. Visits 0
    // and 50 are both even and so open the same category, and both counts are taken back in the
    // lobby.
    const auto objects = visit(0);
    for (int number = 1; number < 50; ++number) visit(number);
    EXPECT_EQ(visit(50), objects);
  });
}

TEST_F(ShopSceneTest, EveryTextFitsInEveryLanguage) {
  // Enough for the 500 of the first slide but not for the 1,750 of the second, so the buy button
  // is measured both open and locked.
  SeedUser({{"coin", 600}});
  PlayInEveryLanguageAndSize([](Driver& game) {
    game.Until("loaded", "true");
    Enter(game, SKINS);
    for (const auto& [first, second] :
         {std::pair("BTN_BuyRandom", "BTN_BuyRandomItemLocked"), std::pair("GO_SpecialMessage", "TMP_ComingSoon")}) {
      ExpectTextsFit(first);
      game.Tap("BTN_ToNextList");
      game.Wait(0.3);
      ExpectTextsFit(second);
      // Sets up the second pair, whose texts are on the two slides of this tab.
      OpenTab(game, 1);
    }
  });
}

}  // namespace
