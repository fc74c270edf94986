/*
 * Exercises the stack of lobby popups and the fading dimmer on objects made by the tests
 * themselves. Popping puts a popup on the stack, and Back or a close call takes it off again. Both
 * groups run inside a settled lobby.
 */
#include <gmock/gmock.h>

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "lobby/FullScreenDimmer.h"
#include "lobby/LobbyTest.h"
#include "lobby/PopupManager.h"

using namespace Engine;
using Quorbit::BasePopup;
using Quorbit::PopupManager;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

using PopupStack = LobbyTest;

BasePopup& MakePopup(std::string name) {
  Object& object = Object::Create(std::move(name));
  // Inactive before the component is added, so the popup stays hidden until Pop.
  object.SetActive(false);
  return object.Add<BasePopup>();
}

TEST_F(PopupStack, BackClosesTheTopAndThenOpensTheDefault) {
  InLobby([](Driver& game) {
    BasePopup &menu = MakePopup("Menu"), &lower = MakePopup("Lower"), &upper = MakePopup("Upper");
    PopupManager::Shared();
    PopupManager::ResetWithDefaultPopup(&menu);
    // Closing takes this popup off the stack but leaves its object active, which is checked after
    // CloseAll.
    lower.disappearWhenClose = false;
    lower.Pop();
    EXPECT_EQ(PopupManager::RegistPopup(upper, false), 12);
    upper.Pop();
    EXPECT_FALSE(lower.Owner().IsActive());
    int closings = 0;
    upper.OnClose.Listen([&closings] { ++closings; });

    game.PressKey(Key::Back);
    EXPECT_FALSE(upper.Owner().IsActive());
    EXPECT_TRUE(lower.Owner().IsActive());
    upper.Pop();
    PopupManager::CloseAll();
    // Back and CloseAll have each closed the upper popup, yet the listener has been called once.
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(lower.Owner().IsActive());

    game.Step();
    // The stack is empty now, so Back opens the default menu instead of closing something.
    game.PressKey(Key::Back);
    EXPECT_TRUE(menu.Owner().IsActive());
  });
}

TEST_F(PopupStack, ClosesDownToATargetPastDestroyedPopups) {
  InLobby([this](Driver&) {
    std::vector<BasePopup*> popups;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
      popups.push_back(&MakePopup(name));
      popups.back()->Pop();
    }
    popups[3]->Owner().DestroyNow();
    // A popup that is not on the stack must close nothing. The next call takes off E and C, passes
    // over the destroyed D, and leaves A and B.
    PopupManager::ClosePopupTo_Include(MakePopup("Stranger"));
    PopupManager::ClosePopupTo_Include(*popups[2]);
    PopupManager::PrintPopupList();
    EXPECT_THAT(TakeErrors(), ElementsAre("0:A", "1:B"));

    // B still lies on top of A, so closing A is reported as an error.
    popups[0]->Close();
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("!!!:A")));
  });
}

using Dimmer = LobbyTest;

TEST_F(Dimmer, OneFadeMayStartTheOther) {
  AddContent("Dimmer.yaml", "{FullScreenDimmer: {}, children: [{name: IMG_FullscreenDim, Image: {color: black}}]}");
  InLobby([](Driver& game) {
    auto& dimmer = Instantiate(*Resources::Template<Quorbit::Lobby::UI::FullScreenDimmer>("Dimmer"));
    const Image& dim = *dimmer.Owner().GetInChildren<Image>();
    bool isClear = false;
    dimmer.Init();
    dimmer.FadeOut([&] { dimmer.FadeIn([&isClear] { isClear = true; }); });
    // The values fit one second up and one second down: the peak falls between the samples at 0.8
    // and 1.2 seconds, so both read 0.8.
    for (const float alpha : {0.4f, 0.8f, 0.8f, 0.4f, 0.0f}) {
      game.Wait(0.4);
      EXPECT_NEAR(dim.GetColor().a, alpha, 0.1);
    }
    EXPECT_TRUE(game.WaitFor([&isClear] { return isClear; }, 0.2));
    EXPECT_FALSE(dimmer.Owner().IsActive());
  });
}

}  // namespace
