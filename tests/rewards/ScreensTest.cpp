/*
 * Drives the reward screens that follow a stage (chests, trial offer, silhouette) and checks what
 * they show, pay and save. Some tests jump from the lobby straight to a screen with the Show
 * helpers; the others let the autoplayer run short stages up to it. Several start the game twice
 * on the same save, so that the second start proves what was stored. The expected numbers follow
 * from the remote values seeded in RewardsTest and from the JSON that a test seeds before its
 * first start.
 */
#include "RewardsTest.h"
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "engine/ui/Rect.h"
#include "playtest/autoplay/Autoplayer.h"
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

// Stands on the screen while a chest can be opened, so the tests use it both to wait for keys and
// to prove that there are none.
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
    // The saved stage is the next one to play, so an offer for stage 7 needs 8 here.
    User::SetStage(playedStage + 1);
    // The pickup must be in hand before the result phase begins, as in a run, where the item lies
    // on the road ahead of the ending.
    TrialRewardManager::Instance().CollectIngameItem();
    Battle().SwitchPhase(E_GamePhase::RESULT_START);
    game.Wait(OPENING_TIME);
  }
  // Coming in this way also adds the seeded step of 25: an empty save shows 25%, and a stored 90
  // comes out full.
  static void ShowSilhouette() { Battle().OnCloseResultView(); }

  // Waits for the prompt once, before the first chest. The list may therefore hold more chests
  // than there are keys; the presses left over open nothing.
  static void OpenChests(Driver& game, std::initializer_list<int> numbers) {
    game.Until("widget", CHOOSE_PROMPT);
    for (const int number : numbers) Hammer(game, fmt::format("Chest{}", number));
  }
  // Counts active chests, so 0 is also the answer when no chest is on the screen.
  static int LockedChests() { return std::ranges::count_if(FindAllActive<ChestItemView>(), &ChestItemView::IsLocked); }
};

TEST_F(ScreensTest, AllNineChestsOpenOnceEachAndGiveWhatTheyShowed) {
  SeedUser({{"coin", 0}});
  PlayLoaded([](Driver& game) {
    ShowChests(game);
    // Four chests are pressed and three open, which leaves 9 - 3 = 6, although five keys were set.
    // Chest 2 stays shut and is opened in the last round.
    OpenChests(game, {9, 1, 5, 2});
    EXPECT_EQ(LockedChests(), 6);

    game.Until("widget", "BTN_GetMoreKeys");
    // Summed over all nine chests while six are still shut, so the final balance is held against
    // what was promised and not against what was paid.
    int coinsShown = 0;
    for (const auto* chest : FindAllActive<ChestItemView>()) {
      if (!chest->RewardInfo().value().Weapon) coinsShown += chest->RewardInfo()->Amount;
    }
    Hammer(game, "BTN_GetMoreKeys");
    game.Until("widget", CHOOSE_PROMPT);
    game.Wait(3);
    // With keys in hand there is nothing to turn down, so the button must stay away even after
    // three seconds.
    EXPECT_FALSE(IsVisible("GoldKeyView/Window/BTN_NoThanks"));
    OpenChests(game, {8, 7, 6});
    Hammer(game, "BTN_GetMoreKeys");
    OpenChests(game, {4, 3, 2});
    EXPECT_EQ(LockedChests(), 0);
    EXPECT_EQ(User::Coin(), coinsShown);
    // Eight chests hold 90 + 120 + 100 = 310 coins; the ninth holds the weapon.
    EXPECT_EQ(User::Coin(), 3 * 30 + 3 * 40 + 2 * 50);
    game.Wait(1.2);
    EXPECT_FALSE(IsVisible("GoldKeyView"));
  });
  // A second start reads the save: no surplus of the five keys is left, both videos are counted,
  // and the weapon won is in the hero's hands.
  PlayLoaded([](Driver&) {
    EXPECT_EQ(Common::UserData::GoldenKey(), 0);
    EXPECT_EQ(User::RvImpressionCount(), 2);
    EXPECT_TRUE(Purchases().IsPurchasedItem(Weapon, 13));
    EXPECT_THAT(ModelsUnder(Battle().player->Owner()), Contains("Trident"));
  });
}

TEST_F(ScreensTest, ASkippedVideoBringsNoKeysAndWithNoWeaponLeftThePrizeIsTickets) {
  PlayLoaded([](Driver& game) {
    // Must come before the chests are shown, because the prize is settled by then: with these
    // weapons owned it is the seeded 5 tickets.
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
    // The prize has no fixed place, so it is looked for. If it was among chests 1 to 3 it has been
    // paid already, and the total is still tickets + 5.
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
    // The button's return marks the end of the skipped video. The 25% is the step that the stage
    // itself brought.
    game.Until("widget", "BTN_MorePercent");
    EXPECT_EQ(TextOf("TMP_Percent"), "25%");
    const Object& mask = *Object::World().FindDescendant("RTF_SkinMask");
    // Copied before the second video, since the mask is a live object whose height grows with the
    // percentage.
    const float height = mask.Get<Rect>()->Height();

    game.SetAds(Ads::earn);
    game.Wait(3);
    Hammer(game, "BTN_MorePercent");
    game.Until("widget", "BTN_NextLevel");
    // The stage gave 25 and the video adds the seeded 10.
    EXPECT_EQ(TextOf("TMP_Percent"), "35%");
    EXPECT_GT(mask.Get<Rect>()->Height(), height);
    EXPECT_FALSE(IsVisible("BTN_MorePercent"));
  });
  EXPECT_EQ(ReadSave("shadow_reward").ToJson(), R"({"rds":[{"i":"1","v":"35","m":"100","u":"0"}]})");
}

TEST_F(ScreensTest, TurningDownAFullSilhouetteOpensTheShop) {
  // 90 + 25 passes the maximum of 100, so the silhouette is full at once and can be turned down
  // without a video.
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
    EXPECT_THAT(ModelsUnder(FindActive<ShadowRewardSkinRoot>()->Owner()), ElementsAre("Rookie", "Guitar", "Guitar"));
    // The type of the list is deduced from the first pair, and the braces of the second follow it.
    // The ads stay on earn after the loop, so the next press brings the second and last video.
    for (const auto& [ads, count] : {std::pair(Ads::skip, "0/2"), {Ads::earn, "1/2"}}) {
      game.SetAds(ads);
      Hammer(game, "BTN_KeepIt");
      game.Wait(8);
      EXPECT_EQ(TextOf("BTN_KeepIt/Counter/TMP_AdCount"), count);
    }
    Hammer(game, "BTN_KeepIt");
    Hammer(game, "BTN_NextLevel");
    EXPECT_FALSE(TrialRewardManager::Instance().IsRewardCollected());
    EXPECT_FALSE(FindActive<ShadowRewardSkinRoot>());
  });
  EXPECT_EQ(ReadSave("UserData")["item"].ToInt(), 14);
}

TEST_F(ScreensTest, APickupFromBeforeAFallOffersNothingOnceNoItemIsLeft) {
  SeedJson("trm_soiws", R"({"i": [{"k": 7, "v": 5}]})");
  PlayLoaded([](Driver& game) {
    Purchases().GiveItem(Weapon, 15);
    ShowTrialOffer(game, 7);
    EXPECT_FALSE(IsVisible("TrialRewardView"));
    // Without this check, a result phase that never began would pass for a missing offer.
    EXPECT_TRUE(IsVisible("ResultView"));
  });
}

/// By pointer alone, on short stages with a key and the trial item in the hero's way.
class JourneysTest : public ScreensTest {
 protected:
  // The key at 30 and the trial item at 60 lie in the middle of the road before the ending at 100,
  // so a hero who never steers picks up both. One key a stage makes the third stage the one that
  // fills the set.
  JourneysTest() {
    for (int stage = 1; stage <= 6; ++stage) {
      AddContent(fmt::format("Prefabs/EnemyWave/Wave_{}.yaml", stage), R"(
        from: Prefabs/Worlds/SkyCity
        children:
          - {from: Prefabs/Track/Road, scale: [1, 1, 100]}
          - {at: Ending, position: [0, 0, 100]}
          - {from: Prefabs/Items/GoldKey, position: [0, 0, 30]}
          - {from: Prefabs/Items/Trial, position: [0, 0, 60]})");
    }
  }

  static void PlayStages(Driver& game, int count) { Playtest::Autoplay(game, {.stages = count, .steers = false}); }
  // Stops once the phase is reached, so a test can look at the state there and call this again to
  // go on.
  static void PlayUntil(Driver& game, std::string phase, bool watchesVideos = false) {
    Playtest::Autoplay(game, {.untilPhase = std::move(phase), .steers = false, .watchesVideos = watchesVideos});
  }
};

TEST_F(JourneysTest, TheThirdKeyOpensTheChests) {
  PlayLoaded([](Driver& game) { PlayStages(game, 2); });
  PlayLoaded([](Driver& game) {
    EXPECT_EQ(Common::UserData::GoldenKey(), 2);
    PlayUntil(game, "GOLD_KEY_REWARD");
    EXPECT_EQ(LockedChests(), 9);
    PlayUntil(game, "LOBBY", true);
    EXPECT_EQ(Common::UserData::GoldenKey(), 0);
    EXPECT_TRUE(Purchases().IsPurchasedItem(Weapon, 13));
  });
}

TEST_F(JourneysTest, ASilhouetteFillsOverFourStagesAndIsTakenAndWorn) {
  PlayLoaded([](Driver& game) { PlayStages(game, 3); });
  // Three stages at 25 each; the fourth makes it 100.
  EXPECT_EQ(ReadSave("shadow_reward")["rds"][0]["v"].ToInt(), 75);
  PlayLoaded([](Driver& game) {
    PlayUntil(game, "GOLD_KEY_REWARD");
    const Playtest::AutoplayPlan noVideos;
    Playtest::Autoplayer player{game, noVideos};
    // PlayResult is asked again until it says that it is done. The silhouette's video is then
    // taken by hand, which is why exactly one is counted below.
    ASSERT_TRUE(game.WaitFor([&player] { return Playtest::PlayResult(player); }));
    Hammer(game, "BTN_GetIt");
    Hammer(game, "BTN_NextLevel");
    game.Until("phase", "LOBBY");
    EXPECT_EQ(User::RvImpressionCount(), 1);
  });
  EXPECT_EQ(ReadSave("shadow_reward")["rds"][0]["u"].ToText(), "1");
  PlayLoaded([](Driver&) { EXPECT_THAT(ModelsUnder(Battle().player->Owner()), Contains("Samurai")); });
}

TEST_F(JourneysTest, WithoutVideosAFullSilhouetteLeadsThroughTheShopToTheNextStage) {
  SeedJson("shadow_reward", R"({"rds": [{"i": 1, "v": 90, "m": 100}]})");
  PlayLoaded([](Driver& game) {
    PlayStages(game, 1);
    EXPECT_EQ(User::Stage(), 2);
    EXPECT_FALSE(Purchases().IsPurchasedItem(Skin, 16));
  });
}

TEST_F(JourneysTest, ATrialSkinIsWornForTheRunAndForGoodOnlyAfterItsVideo) {
  // The refusal has to come first: an owned skin is saved and would spoil a later pass that
  // expects it to be missing. The stage is seeded in both passes because a finished run moves it
  // on.
  for (const bool keepsIt : {false, true}) {
    SeedUser({{"stage", 3}});
    PlayLoaded([keepsIt](Driver& game) {
      PlayUntil(game, "ENDGAME");
      EXPECT_THAT(ModelsUnder(Battle().player->Owner()), Contains("Robot"));
      PlayUntil(game, "LOBBY", keepsIt);
    });
    PlayLoaded([keepsIt](Driver&) {
      EXPECT_EQ(Purchases().IsPurchasedItem(Skin, 13), keepsIt);
      EXPECT_THAT(ModelsUnder(Battle().player->Owner()), Contains(keepsIt ? "Robot" : "Rookie"));
    });
  }
}

TEST_F(ScreensTest, TextsFitInEveryLanguage) {
  // 65 + 25 = 90 leaves room for BTN_MorePercent, and its video adds 10 to reach 100, which brings
  // up the choice to take or refuse. One seed thus leads through both states.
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
    // Each view is hidden before the next one opens, because names such as BTN_NextLevel occur in
    // more than one of them and a wait could be met by the wrong one.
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
