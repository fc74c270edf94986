/*
 * Drives the developer panel, the lab scenes and the model viewer through taps and keys, as a
 * developer would. The fixture turns the developer build on before any launch, and a test may turn
 * it off again before Play. The panel's changes are checked in the save file after the game has
 * ended, and the scenes' effects while it runs.
 */
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "support/game/GameTest.h"

using namespace Engine;
using Korvel::Core::User;
using Quorbit::Common::UserData;

namespace {

class DeveloperTools : public GameTest {
 protected:
  DeveloperTools() { options.isDeveloperBuild = true; }

  // The button is tapped only once loading is done and a second has passed, so that the lobby is
  // there to take the tap.
  static void OpenBox(Driver& game) {
    game.Until("loaded", "true");
    game.Wait(1);
    game.Tap("BTN_OnOffMenu");
  }
  static void Submit(Driver& game, std::string_view field, std::string_view text, std::string_view button) {
    // The tap comes first to give the field the focus, as typed text names no target of its own.
    game.Tap(field);
    game.Type(text);
    game.Tap(button);
    game.Wait(1);
  }
};

TEST_F(DeveloperTools, APlayersBuildHasNoPanel) {
  options.isDeveloperBuild = false;
  Play([](Driver& game) {
    game.Until("loaded", "true");
    EXPECT_FALSE(Playtest::IsVisible("BTN_OnOffMenu"));
  });
}

TEST_F(DeveloperTools, WhatThePanelChangesIsSaved) {
  // The save starts with a skin far out of range, so the panel has to work from it as well.
  SeedUser({{"skin", 9999}});
  Play([](Driver& game) {
    OpenBox(game);
    game.Tap("TDD_CharacterSkin");
    // Items are numbered from 0 and skins from 1: Item2 is stored as skin 3.
    game.Tap("Item2");
    game.Tap("BTN_GetHugeCoin");
    game.Tap("BTN_DisableAds");
    Submit(game, "TIF_OfflineMinute", "30", "BTN_ChangeOfflineMinute");
    EXPECT_EQ(UserData::GetCurrentOfflineMinute(), 30);
    // A stage below the first is taken as the first. The visit to stage 21 afterwards is what the
    // save must hold.
    Submit(game, "TIF_Stage", "0", "BTN_GotoStage");
    EXPECT_EQ(User::Stage(), 1);
    Submit(game, "TIF_Stage", "21", "BTN_GotoStage");
  });
  // Read from the file after the launch is over, so changes that lived only in memory would be
  // missed here.
  const Node user = ReadSave("UserData");
  EXPECT_EQ(user["stage"].ToInt(), 21);
  EXPECT_EQ(user["coin"].ToInt(), INT_MAX);
  EXPECT_EQ(user["skin"].ToInt(), 3);
  EXPECT_TRUE(user["no_ads"].Bool());
}

TEST_F(DeveloperTools, EveryLabOpens) {
  // Each lab is the start scene of a launch of its own, so a fault in one cannot hide behind
  // another.
  for (const char* scene : {"FontsLab", "MeshLab", "BatchesLab", "HapticLab"}) {
    options.scene = scene;
    Play([](Driver& game) {
      game.Wait(0.2);
      ExpectTextsFit("Title");
    });
  }
}

TEST_F(DeveloperTools, TheFontLabsKeysSwitchTheLanguage) {
  options.scene = "FontsLab";
  Play([](Driver& game) {
    game.Wait(0.1);
    game.PressKey(Key::Digit1);
    // One frame for the key to take effect on the text.
    game.Step();
    EXPECT_EQ(Playtest::FindWidget("Korean")->text, "한국어");
  });
}

TEST_F(DeveloperTools, TheModelViewerPlaysTheChosenMoveAndQuitsOnBack) {
  options.scene = "ModelViewer";
  Play([](Driver& game) {
    game.Wait(0.1);
    game.Tap("Loops");
    game.Tap("Item1");
    game.Tap("PlayLoop");
    game.Tap("Zoom");
    game.Step();
    // Item1 of the list is the state named Run, and it plays only after PlayLoop is tapped.
    EXPECT_EQ(Object::World().FindChild("Figure")->Get<Animator>()->CurrentState(), "Run");
    // The tap on Zoom has moved the camera to this distance; the tolerance allows for rounding and
    // movement in progress.
    EXPECT_NEAR(Camera::Main()->Owner().Position().z, -7.5f, 0.05f);
    game.PressKey(Key::Back);
    EXPECT_TRUE(game.HasQuit());
  });
}

}  // namespace
