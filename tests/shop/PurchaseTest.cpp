/*
 * Tests the purchase records without the shop's screens: random buys for coins, items paid for
 * with videos, the search for something to buy, and the loading of broken saves. A test seeds
 * coins or a save, starts the game so that it is loaded, calls the manager, and often reads the
 * file back afterwards. Saved ids join category and item, as in 1 * 100 + 3 = 103 for skin 3.
 */
#include <climits>

#include <gmock/gmock.h>

#include "ShopTest.h"
#include "app/save/User.h"
#include "foundation/util/Encoding.h"
#include "shop/PurchaseManager.h"

using Korvel::Core::User;
using Korvel::Util::EncodeToBase64;
using Playtest::AdViewer;
using Quorbit::Shop::EShopSubCategory;
using Quorbit::Shop::PurchaseManager;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using PurchaseTest = ShopTest;

PurchaseManager& Purchases() { return PurchaseManager::Instance(); }

TEST_F(PurchaseTest, ARandomBuyChargesOnceRaisesItsGroupAndIsSavedInTheFixedForm) {
  SeedUser({{"coin", 500}});
  PlayFromLobby([](Driver&) {
    EXPECT_FALSE(Purchases().TryBuyRandom({Skin(2), Skin(7)})) << "two groups";
    EXPECT_FALSE(Purchases().TryBuyRandom({Skin(2), Skin(1)})) << "one is owned";
    EXPECT_FALSE(Purchases().TryBuyRandom({Skin(2), Skin(13)})) << "one takes a video, and its cost is the group's id";
    EXPECT_FALSE(Purchases().TryBuyRandom({Skin(7)})) << "too dear";
    // Four refusals in a row must not have cost a coin.
    EXPECT_EQ(User::Coin(), 500);

    // Success is answered with 0 for the sole item offered, so 0 must not be read as a refusal.
    EXPECT_EQ(Purchases().TryBuyRandom({Skin(3)}), 0);
    // The first buy cost 500 and the next in this group costs 250 more. The group of skin 7 keeps
    // its price.
    EXPECT_EQ(Purchases().GetRandomBuyCost(Skin(6)), 750);
    EXPECT_EQ(Purchases().GetRandomBuyCost(Skin(7)), 1750);
  });
  EXPECT_EQ(ReadSave("UserData")["coin"].ToInt(), 0);
  EXPECT_EQ(ReadSave("shop_pm").ToJson(),
            R"({"p":[{"c":"1","d":[{"i":"101","c":"1","p":"1"},{"i":"103","c":"1","p":"1"}]},)"
            R"({"c":"2","d":[{"i":"201","c":"3","p":"3"}]}],"r":[{"i":"1","n":"1"}]})");
}

TEST_F(PurchaseTest, OnlyEarnedVideosPayAndTheStoredCostOutranksTheTable) {
  // One video of three is already paid, so two earned ones are needed and the skipped one between
  // them must not count.
  SeedJson("shop_pm", R"({"p":[{"c":"1","d":[{"i":"114","c":"3","p":"1"}]}]})");
  PlayFromLobby([](Driver& game) {
    const auto pay = [&](int skin) {
      // Stays empty if no answer comes within the wait, which equals neither true nor false and so
      // fails the check.
      std::optional<bool> answer;
      Purchases().TryBuyByAds(Skin(skin), [&answer](bool isPaid) { answer = isPaid; });
      game.WaitFor([&] { return answer.has_value(); });
      game.Wait(2);
      return answer;
    };
    EXPECT_EQ(pay(16), false) << "a silhouette";
    EXPECT_EQ(pay(14), true);
    game.SetAds(AdViewer::Mode::skip);
    EXPECT_EQ(pay(14), false);
    EXPECT_FALSE(Purchases().IsPurchasedItem(Skin(14)));
    game.SetAds(AdViewer::Mode::earn);
    EXPECT_EQ(pay(14), true);
    EXPECT_TRUE(Purchases().IsPurchasedItem(Skin(14)));
    EXPECT_EQ(pay(14), false) << "already owned";
  });
}

TEST_F(PurchaseTest, FindsTheFirstItemThatCouldBeBought) {
  // One coin short of the 500 that the cheapest random buy costs.
  SeedUser({{"coin", 499}});
  PlayFromLobby([](Driver&) {
    const auto find = [](EShopSubCategory tab, bool checkCost, const Item* ignored = nullptr) {
      return Purchases().GetPossiblePurchaseItem(Category::Skin, tab, checkCost, ignored);
    };
    EXPECT_EQ(find(EShopSubCategory::Normal, true), nullptr);
    EXPECT_EQ(find(EShopSubCategory::Normal, false), Skin(2));
    EXPECT_EQ(find(EShopSubCategory::Normal, false, Skin(2)), Skin(3));
    // Items paid for with videos pass the cost check whatever the coins.
    EXPECT_EQ(find(EShopSubCategory::Special, true), Skin(13));
    for (const int skin : {13, 14, 15}) Purchases().GiveItem(Category::Skin, skin);
    EXPECT_EQ(find(EShopSubCategory::Special, false), nullptr) << "silhouettes and coming items are not for sale";
  });
}

TEST_F(PurchaseTest, ADamagedFileIsKeptAsideAndLeavesTheStarterPack) {
  const std::string file = EncodeToBase64("shop_pm");
  const std::string damaged = EncodeToBase64(R"({"p":[{"c":"1","d":[{"i":"102")");
  // Written raw, with name and content in the encoding of the save, because the JSON breaks off in
  // the middle. Skin 2 can be read in the fragment but must not be salvaged.
  dataFolder.Write(file, damaged);
  PlayFromLobby([](Driver&) {
    EXPECT_TRUE(Purchases().IsPurchasedItem(Category::Skin, 1));
    EXPECT_TRUE(Purchases().IsPurchasedItem(Category::Weapon, 1));
    EXPECT_FALSE(Purchases().IsPurchasedItem(Skin(2)));
    Purchases().GiveItem(Category::Skin, 5);
  });
  EXPECT_EQ(dataFolder.Read(file + ".damaged"), damaged);
  EXPECT_THAT(ReadSave("shop_pm").ToJson(), HasSubstr(R"("i":"105")"));
}

TEST_F(PurchaseTest, NonsenseInTheFileIsDroppedAndNeverTurnsAPriceIntoAPayout) {
  SeedUser({{"coin", 400}});
  // Numbers in place of texts are accepted, as for skin 2. Entries of the wrong kind are dropped
  // silently, while the unknown id 777 is dropped with the one error expected below.
  SeedJson("shop_pm", R"({"p":[null, 7, {"c":"9","d":[{"i":"103"}]}, {"c":"2","d":[{"i":"202","c":"50","p":"-8"}]},
                               {"c":1,"d":["x", {"i":"777"}, {"i":102,"c":1,"p":1}]}],
                          "r":[[], {"i":"1","n":"2147483647"}, {"i":"3","n":"-2147483648"}]})");
  PlayFromLobby([this](Driver&) {
    EXPECT_TRUE(Purchases().IsPurchasedItem(Skin(2)));
    EXPECT_FALSE(Purchases().IsPurchasedItem(Skin(3)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("id: 777")));
    // The price stops at the largest int. If it wrapped round below zero, buying would add coins.
    EXPECT_EQ(Purchases().GetRandomBuyCost(Skin(3)), INT_MAX);

    const Item* axe = Item::GetShopItemWithItemId(Category::Weapon, 2);
    // The axe takes exactly the 400 coins seeded, and its record of -8 out of 50 does not stand in
    // the way of owning it.
    EXPECT_EQ(Purchases().TryBuyRandom({axe}), 0);
    EXPECT_TRUE(Purchases().IsPurchasedItem(axe)) << "what is paid for is owned, whatever its record said";
    EXPECT_EQ(User::Coin(), 0);
  });
}

}  // namespace
