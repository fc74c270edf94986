#include "RewardsTest.h"
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "battle/flow/BattleManager.h"
#include "battle/player/CharacterLooks.h"
#include "battle/player/Player.h"
#include "engine/ui/Rect.h"
#include "rewards/ChestItemView.h"
#include "rewards/ShadowRewardSkinRoot.h"
#include "rewards/TrialRewardManager.h"
#include "support/game/TextFit.h"

using namespace Engine;
using namespace Quorbit;
using namespace testing;
using GoldKeyReward::UI::ChestItemView;
using Korvel::Core::User;
using Playtest::IsVisible;
using Ads = Playtest::AdViewer::Mode;

namespace {

constexpr std::string_view CHOOSE_PROMPT = "TMP_TapchooseToOpen";

class ScreensTest : public RewardsTest {
 protected:
  static constexpr double OPENING_TIME = 0.5;

  // Shortcuts from the lobby to the end of a stage.

  static void ShowChests(Driver& game) {
    Common::UserData::SetGoldenKey(5);
    Battle().SwitchPhase(E_GamePhase::GOLD_KEY_REWARD);
    game.Wait(OPENING_TIME);
  }
  static void ShowTrialOffer(Driver& game, int playedStage) {
    User::SetStage(playedStage + 1);
    TrialRewardManager::Instance().CollectIngameItem();
    Battle().SwitchPhase(E_GamePhase::RESULT_START);
    game.Wait(OPENING_TIME);
  }
  static void ShowSilhouette() { Battle().OnCloseResultView(); }

  /// Waits for a button, and taps its place several times in a row.
  static void Hammer(Driver& game, std::string_view button) {
    game.Until("widget", button);
    const Vec2 place = Playtest::FindWidget(button).value().Center();
    for (int i = 0; i < 4; ++i) game.TapAt(place);
  }
  static void OpenChests(Driver& game, std::initializer_list<int> numbers) {
    game.Until("widget", CHOOSE_PROMPT);
    for (const int number : numbers) Hammer(game, fmt::format("Chest{}", number));
  }
  static int LockedChests() { return std::ranges::count_if(FindAllActive<ChestItemView>(), &ChestItemView::IsLocked); }
  static std::string TextOf(std::string_view label) { return Playtest::FindWidget(label).value().text; }
  static std::vector<std::string> ModelsUnder(const Component& holder) {
    std::vector<std::string> names;
    for (const auto* model : holder.Owner().GetAllInChildren<Common::ShopModel>())
      names.push_back(model->Owner().Name());
    return names;
  }
};

TEST_F(ScreensTest, AllNineChestsOpenOnceEachAndGiveWhatTheyShowed) {
  SeedUser({{"coin", 0}});
  PlayLoaded([](Driver& game) {
    ShowChests(game);
    OpenChests(game, {9, 1, 5, 2});
    EXPECT_EQ(LockedChests(), 6);

    game.Until("widget", "BTN_GetMoreKeys");
    int coinsShown = 0;
    for (const auto* chest : FindAllActive<ChestItemView>()) {
      if (!chest->RewardInfo().value().Weapon) coinsShown += chest->RewardInfo()->Amount;
    }
    Hammer(game, "BTN_GetMoreKeys");
    game.Until("widget", CHOOSE_PROMPT);
    game.Wait(3);
    EXPECT_FALSE(IsVisible("GoldKeyView/Window/BTN_NoThanks"));
    OpenChests(game, {8, 7, 6});
    Hammer(game, "BTN_GetMoreKeys");
    OpenChests(game, {4, 3, 2});
    EXPECT_EQ(LockedChests(), 0);
    EXPECT_EQ(User::Coin(), coinsShown);
    EXPECT_EQ(User::Coin(), 3 * 30 + 3 * 40 + 2 * 50);
    game.Wait(1.2);
    EXPECT_FALSE(IsVisible("GoldKeyView"));
  });
  PlayLoaded([](Driver&) {
    EXPECT_EQ(Common::UserData::GoldenKey(), 0);
    EXPECT_EQ(User::RvImpressionCount(), 2);
    EXPECT_TRUE(Purchases().IsPurchasedItem(Weapon, 13));
    EXPECT_THAT(ModelsUnder(*Battle().player), Contains("Trident"));
  });
}

TEST_F(ScreensTest, ASkippedVideoBringsNoKeysAndWithNoWeaponLeftThePrizeIsTickets) {
  PlayLoaded([](Driver& game) {
    for (int id = 1; id <= 15; ++id) Purchases().GiveItem(Weapon, id);
    ShowChests(game);
    const int tickets = Common::UserData::BossTicket();
    EXPECT_EQ(TextOf("CLS_BossTicket/TMP_TicketAmount"), "x5");
    OpenChests(game, {1, 2, 3});
    game.SetAds(Ads::skip);
    Hammer(game, "BTN_GetMoreKeys");
    game.Wait(5);
    EXPECT_FALSE(IsVisible(CHOOSE_PROMPT));

    game.SetAds(Ads::earn);
    Hammer(game, "BTN_GetMoreKeys");
    game.Until("widget", CHOOSE_PROMPT);
    for (const auto* chest : FindAllActive<ChestItemView>()) {
      if (chest->RewardInfo()->TypeEnum == GoldKeyReward::GoldKeyManager::ERewardType::BossTicket) {
        Hammer(game, chest->Owner().Name());
      }
    }
    EXPECT_EQ(Common::UserData::BossTicket(), tickets + 5);
  });
}

TEST_F(ScreensTest, TheSilhouetteFillsOnceForAVideoAndNotAtAllForASkippedOne) {
  PlayLoaded([](Driver& game) {
    ShowSilhouette();
    game.SetAds(Ads::skip);
    Hammer(game, "BTN_MorePercent");
    game.Until("widget", "BTN_MorePercent");
    EXPECT_EQ(TextOf("TMP_Percent"), "25%");
    const Object& mask = *Object::World().FindDescendant("RTF_SkinMask");
    const float height = mask.Get<Rect>()->Height();

    game.SetAds(Ads::earn);
    game.Wait(3);
    Hammer(game, "BTN_MorePercent");
    game.Until("widget", "BTN_NextLevel");
    EXPECT_EQ(TextOf("TMP_Percent"), "35%");
    EXPECT_GT(mask.Get<Rect>()->Height(), height);
    EXPECT_FALSE(IsVisible("BTN_MorePercent"));
  });
  EXPECT_EQ(ReadSave("shadow_reward").ToJson(), R"({"rds":[{"i":"1","v":"35","m":"100","u":"0"}]})");
}

TEST_F(ScreensTest, TurningDownAFullSilhouetteOpensTheShop) {
  SeedJson("shadow_reward", R"({"rds": [{"i": 1, "v": 90, "m": 100}]})");
  PlayLoaded([](Driver& game) {
    ShowSilhouette();
    Hammer(game, "ShadowRewardView/Window/BTN_NoThanks");
    game.Until("scene", "Shop", 2);
    EXPECT_FALSE(Purchases().IsPurchasedItem(Skin, 16));
  });
}

TEST_F(ScreensTest, ATrialWeaponIsShownInHandAndKeptAfterItsLastVideo) {
  SeedJson("trm_soiws", R"({"i": [{"k": 7, "v": 3}]})");
  PlayLoaded([](Driver& game) {
    ShowTrialOffer(game, 7);
    EXPECT_THAT(ModelsUnder(*FindActive<ShadowRewardSkinRoot>()), ElementsAre("Rookie", "Guitar", "Guitar"));
    for (const auto& [ads, count] : {std::pair(Ads::skip, "0/2"), {Ads::earn, "1/2"}}) {
      game.SetAds(ads);
      Hammer(game, "BTN_KeepIt");
      game.Wait(8);
      EXPECT_EQ(TextOf("BTN_KeepIt/Counter/TMP_AdCount"), count);
    }
    Hammer(game, "BTN_KeepIt");
    Hammer(game, "BTN_NextLevel");
    EXPECT_EQ(User::Item(), 14);
    EXPECT_FALSE(TrialRewardManager::Instance().IsRewardCollected());
    EXPECT_FALSE(FindActive<ShadowRewardSkinRoot>());
  });
}

TEST_F(ScreensTest, APickupFromBeforeAFallOffersNothingOnceNoItemIsLeft) {
  SeedJson("trm_soiws", R"({"i": [{"k": 7, "v": 5}]})");
  PlayLoaded([](Driver& game) {
    Purchases().GiveItem(Weapon, 15);
    ShowTrialOffer(game, 7);
    EXPECT_FALSE(IsVisible("TrialRewardView"));
    EXPECT_TRUE(IsVisible("ResultView"));
  });
}

TEST_F(ScreensTest, TextsFitInEveryLanguage) {
  SeedJson("shadow_reward", R"({"rds": [{"i": 1, "v": 65, "m": 100}]})");
  SeedJson("trm_soiws", R"({"i": [{"k": 7, "v": 1}]})");
  options.framesPerSecond = 10;
  PlayInEveryLanguageAndSize([](Driver& game) {
    const auto expectFitWith = [&game](std::string_view widget) {
      game.Until("widget", widget);
      ExpectTextsFit(widget);
    };
    game.Until("loaded", "true");
    ShowChests(game);
    expectFitWith(CHOOSE_PROMPT);
    OpenChests(game, {1, 2, 3});
    expectFitWith("GoldKeyView/Window/BTN_NoThanks");
    Show(Object::World().FindDescendant("GoldKeyView"), false);

    ShowTrialOffer(game, 7);
    expectFitWith("BTN_KeepIt");
    game.Tap("BTN_KeepIt");
    expectFitWith("TMP_HaveIt");
    Show(Object::World().FindDescendant("TrialRewardView"), false);

    ShowSilhouette();
    expectFitWith("BTN_NextLevel");
    game.Tap("BTN_MorePercent");
    expectFitWith("ShadowRewardView/Window/BTN_NoThanks");
    game.Tap("BTN_GetIt");
    expectFitWith("BTN_NextLevel");
  });
}

}  // namespace
