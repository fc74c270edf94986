/*
 * Plays the lobby through simulated taps and checks which widgets show, what they say and which
 * pictures they carry. A test seeds the player first, because InLobby launches the game on what
 * was seeded and runs the script once the lobby has settled. A second InLobby in the same test is
 * a new launch, and without new seeds it sees what the first one left behind. Taps and texts go
 * through the playtest driver, while hidden parts and pictures are read from the lobby's object
 * tree.
 */
#include "app/localize/FontData.h"
#include "app/localize/FontManager.h"
#include "app/save/UserData.h"
#include "battle/flow/BattleManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyTest.h"
#include "lobby/LobbyUIMain.h"

using namespace Engine;
using Playtest::IsVisible;
using Quorbit::Common::UserData;

namespace {

class Menus : public LobbyTest {
 protected:
  static Quorbit::LobbyUIMain& Lobby() { return Quorbit::Battle().UIMain(); }
  // Unlike IsVisible, this finds hidden parts too, so a test can ask for one that is not active.
  // The path must exist, since the result is dereferenced unchecked.
  static Object& Part(std::string_view path) { return *Lobby().Owner().FindDescendant(path); }
  static std::string PictureOf(std::string_view path) { return Part(path).Get<Image>()->Picture()->Path(); }
};

TEST_F(Menus, TheStartTapLeavesOnlyTheCoinsAndTheCaption) {
  SeedPlayer(7);
  InLobby([](Driver& game) {
    EXPECT_TRUE(StartsRun(game));
    for (const char* view : {"FullScreenView", "MiddleView", "BottomView", "ProgressBar", "BTN_Option"}) {
      EXPECT_FALSE(IsVisible(view)) << view;
    }
    // The parent is part of the name because the points of the progress bar have a TMP_Stage of
    // their own.
    EXPECT_EQ(TextOf("TopView/TMP_Stage"), "Stage 7");
    EXPECT_TRUE(Lobby().VisibleCoinHud());
  });
}

TEST_F(Menus, TheProgressBarPlacesTheStageBetweenTwoBosses) {
  // Each label is followed by a space, so "1 2 4 5 " means four labelled points and none for 3.
  // Stages 1 and 64 stand between the same two bosses, Ogre and Crab, but the sign for a new boss
  // belongs to the first round alone.
  const struct {
    int stage;
    const char* points;
    std::string boss, next;
    bool isNew;
  } cases[] = {{1, "1 2 4 5 ", "Ogre", "Crab", true},
               {10, "10 ", "Crab", "Bulldog", true},
               {60, "60 ", "Dragon", "Ogre", false},
               {64, "64 65 ", "Ogre", "Crab", false}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.stage);
    SeedPlayer(expected.stage);
    InLobby([&expected](Driver&) {
      std::string points;
      for (const Playtest::Widget& widget : Playtest::VisibleWidgets()) {
        if (widget.IsNamed("CLS_Point/TMP_Stage") && !widget.text.empty()) points += widget.text + " ";
      }
      EXPECT_EQ(points, expected.points);
      EXPECT_EQ(PictureOf("IMG_CurrenttBoss"), "Thumbnails/Bosses/" + expected.boss);
      EXPECT_EQ(PictureOf("IMG_NextBoss"), "Thumbnails/Bosses/" + expected.next + "_Locked");
      EXPECT_EQ(IsVisible("IMG_NewSign"), expected.isNew);
    });
  }
}

TEST_F(Menus, TheWheelStopsOnAnotherColourAfterEachWatchedVideo) {
  SeedPlayer(7);
  InLobby([](Driver& game) {
    // A skipped video must leave the first colour in place.
    Watch(game, "CLS_ChangeColor", Ads::skip);
    EXPECT_EQ(UserData::SkinColorId(), 1);

    game.SetAds(Ads::earn);
    for (int spin = 0; spin < 12; ++spin) {
      const int before = UserData::SkinColorId();
      // The rotation is taken before the tap, so that any difference from it shows that the video
      // is over and the wheel has begun to turn.
      const Quat rest = Part("RTF_ColorTable").LocalRotation();
      game.Tap("CLS_ChangeColor");
      ASSERT_TRUE(game.WaitFor([&] { return Part("RTF_ColorTable").LocalRotation() != rest; }, 10));
      // Neither may cut the spin short.
      game.Tap("CLS_BossRaid");
      EXPECT_FALSE(StartsRun(game));
      game.Wait(2);

      EXPECT_NE(UserData::SkinColorId(), before);
      // Colour ids count from 1 and children from 0, so colour 3 is child 2.
      const Object& piece = *Part("RTF_ColorTable").Child(UserData::SkinColorId() - 1);
      // Turns the up vector with the piece. A y of 1 means that the piece points straight up, and
      // the tolerance of 0.001 allows about 2.5 degrees.
      EXPECT_NEAR((piece.Rotation() * Vec3(0, 1, 0)).y, 1, 1e-3) << "the colour is not under the pointer";
    }
    // The same touch that was refused during the spin must work again after it.
    EXPECT_TRUE(StartsRun(game));
  });
}

TEST_F(Menus, WithNoOtherColourThereIsNoWheel) {
  // The first row gives the column types, which leaves Blue as the one colour in the table.
  AddContent("text/statics/CharacterColor_1.json", R"([{"id": "int", "name": "string", "resource_path": "string"},
      {"id": 1, "name": "Blue", "resource_path": "Materials/Colors/Blue"}])");
  // The wheel gets a single piece to match the single colour.
  AddContent("Prefabs/UI/Lobby/ColorWheel.yaml", R"(
Button: {}
children:
  - {name: RTF_ColorTable, Rect: {}, children: [{name: IMG_ColorPiece, Image: {}}]}
  - {name: TMP_Caption, Text: {}})");
  InLobby([](Driver&) { EXPECT_FALSE(Part("CLS_ChangeColor").IsActive()); });
}

TEST_F(Menus, AShopThatCannotOpenLeavesTheLobbyUsable) {
  InLobby([](Driver& game) {
    Lobby().OnClickMainMenu(Quorbit::Lobby::UI::EMainMenuStyle::ShopSkin, 12345);
    // The failed request must not leave the menu locked, so an ordinary button still has to reach
    // the shop.
    game.Tap("CLS_Weapon");
    game.Until("scene", "Shop", 2);
  });
}

TEST_F(Menus, TheRaidTutorialLeavesOnlyItsButtonUntilTheMenuHasBeenSeen) {
  SeedPlayer(4);
  // One stage before the tutorial the button is not there at all.
  InLobby([](Driver&) { EXPECT_FALSE(IsVisible("CLS_BossRaid")); });
  SeedPlayer(5);
  InLobby([](Driver& game) {
    for (const Playtest::Widget& widget : Playtest::VisibleWidgets()) {
      // The comparison works both ways: no other button may be reachable, and the raid button must
      // be.
      EXPECT_EQ(widget.isButton && widget.IsReachable(), widget.IsNamed("CLS_BossRaid")) << widget.path;
    }
    game.Tap("CLS_BossRaid");
    game.Until("widget", "BTN_Back");
    game.Wait(1);
    game.Tap("BTN_Back");
    game.Until("widget", "BTN_StartGame");
    game.Wait(1);
    // Having seen the menu once ends the tutorial, so the dimming is gone and the hero takes
    // touches again.
    EXPECT_FALSE(Part("IMG_BossTutorialDimd").IsActive());
    EXPECT_TRUE(StartsRun(game));
  });
}

TEST_F(Menus, TheUpgradesStillFollowTheBalanceAfterTheLobbyWasHidden) {
  SeedPlayer(2);
  SeedPrefs({{"aceh_lcefi", 150}});
  InLobby([](Driver& game) {
    // The round trip comes before the coins do. The player starts with 0, so the card has to
    // notice a change of balance after it was hidden and shown again.
    Lobby().SetVisibleLobbyUI(false);
    Lobby().SetVisibleLobbyUI(true);
    Watch(game, "CLS_GetCoin");
    EXPECT_EQ(TextOf("TMP_StartLevelCost"), "80");
  });
}

TEST_F(Menus, OptionsTakeEffectAtOnceAndLast) {
  // The first launch changes the options and the second, with nothing seeded in between, reads
  // them back.
  InLobby([](Driver& game) {
    game.Tap("BTN_Option");
    game.Wait(0.5);
    for (const Playtest::Widget& widget : Playtest::VisibleWidgets()) {
      if (widget.IsNamed("BTN_Toggle")) game.TapAt(widget.Center());
    }
    game.Tap("BTN_Instagram");
    // The host records the address instead of leaving the game, so the test can go on.
    EXPECT_EQ(game.Host().openedUrls, std::vector<std::string>{"https://example.org/quorbit/photos"});

    game.Tap("TDD_Language");
    game.Tap("Item1");
    EXPECT_EQ(TextOf("TDD_Language/Label"), "Deutsch");
    // The lobby behind the options must change its language without a restart.
    EXPECT_NE(TextOf("CLS_Weapon/TMP_Caption"), "Weapons");
  });
  InLobby([](Driver& game) {
    // This is false only if all three options are off, so each toggle has to have worked.
    EXPECT_FALSE(UserData::Option::Haptic() || UserData::Option::Sound() || UserData::Option::Fancy());
    EXPECT_TRUE(UserData::Option::FancyChangeByUser());
    game.Tap("BTN_Option");
    game.Wait(0.5);
    EXPECT_EQ(TextOf("TDD_Language/Label"), "Deutsch");
    game.Tap("BTN_Close");
    EXPECT_TRUE(StartsRun(game));
  });
}

TEST_F(Menus, EveryTextFitsInEveryLanguageAndShape) {
  using namespace Korvel::Localize;
  // Switches through the supported languages on the screen that is open, with a short wait for the
  // layout to follow.
  const auto expectFit = [](Driver& game) {
    for (const auto& info : FontManagerSettings::Instance()->SupportedLanguageInfos()) {
      FontManager::Instance().ChangeLanguage(info.Language);
      game.Wait(0.1);
      for (const Playtest::Widget& widget : Playtest::VisibleWidgets()) {
        EXPECT_FALSE(widget.overflows || widget.hasMissingGlyphs) << info.Code << ": " << widget.path;
      }
    }
  };
  // The shapes are 9:16, 9:20 and 3:4. The size has to be set before the launch that uses it.
  for (const glm::ivec2 size : {glm::ivec2(540, 960), {540, 1200}, {768, 1024}}) {
    options.windowSize = size;
    SeedPlayer(5);
    InLobby(expectFit);

    // Long numbers and a last save three days before the test's clock bring up the reward window
    // and wide texts.
    SeedPlayer(107, 400);
    SeedPrefs({{"LastSaveTime", options.now.AddDays(-3).ToString()},
               {"UpgradeStartLevel", 99},
               {"aceh_lcefi", 12345},
               {"aceh_trlt", 12}});
    InLobby([&](Driver& game) {
      expectFit(game);
      // Each tap leads to another screen, so the order matters and the texts are measured again
      // after each one.
      for (const char* button : {"BTN_ClaimReward", "BTN_Option", "BTN_Close", "CLS_TimeRerward"}) {
        game.Tap(button);
        expectFit(game);
      }
      game.Until("widget", "BTN_Claim");
      expectFit(game);
    });
  }
}

}  // namespace
