/*
 * Tests what covers the screen: the fading blind, the loading spinner and toast messages. The
 * blind's callbacks add words to one string, so a single comparison shows both their order and
 * that none ran twice. Later tests load real scenes and use hit tests and visible widgets to see
 * what a player could press or read.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"
#include "foundation/FoundationTest.h"
#include "foundation/ui/LoadingView.h"
#include "foundation/ui/SimpleLoading.h"
#include "foundation/ui/ToastMessage.h"
#include "foundation/ui/ToastMessageView.h"

using namespace Engine;
using namespace KorvelAssets;

namespace {

class Blind : public FoundationTest {
 protected:
  std::function<void()> Note(std::string name) {
    return [this, name] { calls += name + ' '; };
  }
  float Alpha() const { return view.CLS_FullOfScreen.IMG_Blind->GetColor().a; }
  bool IsUp() const { return view.CLS_FullOfScreen.GO_Self->IsActive(); }

  Loading::LoadingView& view = Instantiate(*Resources::Template<Loading::LoadingView>("LoadingView"));
  std::string calls;
};

// The second request neither restarts the fade nor waits for it. Its callback runs at once, ahead
// of the first.
TEST_F(Blind, ASecondShowAnswersAtOnceAndLetsTheFadeRun) {
  view.ShowFullScreen(1, Note("first"));
  view.ShowFullScreen(1, Note("second"));
  RunSeconds(0.5f);
  EXPECT_NEAR(Alpha(), 0.5f, 0.02f);
  RunSeconds(0.6f);
  EXPECT_EQ(calls, "second first ");
}

TEST_F(Blind, AHideCutsAFadeShortAndEveryCallbackRunsOnce) {
  view.ShowFullScreen(1, Note("shown"));
  RunSeconds(0.5f);
  // The hide starts from the alpha reached so far and takes its full second: 0.5 falls to 0.25
  // halfway. Its callback runs after the blind is switched off.
  view.HideFullScreen(1, [this] { calls += IsUp() ? "still up " : "hidden "; });
  EXPECT_EQ(calls, "shown ");
  EXPECT_FALSE(view.IsShownFullOfScreen());
  RunSeconds(0.5f);
  EXPECT_NEAR(Alpha(), 0.25f, 0.02f);
  RunSeconds(1);
  EXPECT_EQ(calls, "shown hidden ");
}

TEST_F(Blind, AnInstantFirstShowStaysOpaque) {
  view.ShowFullScreen(0, Note("shown"));
  EXPECT_EQ(calls, "shown ");
  RunFrames(2);
  EXPECT_EQ(Alpha(), 1);
}

TEST_F(Blind, ACallbackMayAskForAnotherFade) {
  // The hide below cuts this fade short, so the callback asks for a new one while the hide is
  // still being set up. The new show must win, and both later callbacks must still run.
  view.ShowFullScreen(1, [this] { view.ShowFullScreen(1, Note("again")); });
  view.HideFullScreen(0.25f, Note("hide"));
  RunSeconds(2);
  EXPECT_EQ(calls, "hide again ");
  EXPECT_TRUE(IsUp());
  EXPECT_EQ(Alpha(), 1);
}

TEST_F(Blind, TakesThePlaceOfTheSpinner) {
  view.ShowPartOfScreen();
  RunFrames(16);
  // After 16 frames the icon has made a quarter turn clockwise, which carries up to right.
  EXPECT_THAT(view.CLS_PartOfScreen.RTF_Icon->Owner().Rotation() * UP, IsAt(1, 0, 0));

  view.ShowFullScreen(1, {});
  // While the blind is up, a request for the spinner is ignored.
  view.ShowPartOfScreen();
  EXPECT_FALSE(view.IsShownPartOfScreen());
  EXPECT_FALSE(view.CLS_PartOfScreen.GO_Self->IsActive());
}

TEST_F(FoundationTest, TheBlindAndTheSpinnerStopPressesAcrossScenes) {
  const auto reachesButton = [] {
    Object* button = Object::World().FindDescendant("BTN_Test");
    // The hit test returns the topmost widget at the button's middle, so anything lying over the
    // button makes this false.
    return Ui::HitTest(Vec2(button->Position())) == button;
  };
  Scenes::Load("LoadingTest");
  RunFrames(2);
  for (const auto& [show, hide] : {std::pair{Key::Digit1, Key::Digit2}, {Key::Digit4, Key::Digit5}}) {
    EXPECT_TRUE(reachesButton());
    PressKey(show);
    EXPECT_FALSE(reachesButton());
    // The overlay has to survive the scene change and still block the new scene's button.
    Scenes::Load("LoadingTest");
    RunSeconds(0.5f);
    EXPECT_FALSE(reachesButton());
    PressKey(hide);
    RunSeconds(0.5f);
  }
  EXPECT_TRUE(reachesButton());

  FindActive<Loading::LoadingView>()->Owner().DestroyNow();
  int answers = 0;
  // Without a view the callback must still run at once, or a caller waiting for it would hang.
  Loading::SimpleLoading::Instance().ShowFullScreen(1, [&answers] { ++answers; });
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(Loading::SimpleLoading::Instance().IsShownFullOfScreen());
}

bool IsOnScreen(std::string_view text) {
  return std::ranges::any_of(Ui::VisibleWidgets(), [text](const Ui::VisibleWidget& widget) {
    // Matching the text alone is not enough, since a label elsewhere could carry the same words.
    return widget.text == text && widget.object->GetInParents<UI::ToastMessageView>();
  });
}

TEST_F(FoundationTest, ASecondToastReplacesTheFirstAndGetsItsFullTime) {
  Scenes::Load("ToastMessageTest");
  ToastMessage::Show("First");
  RunSeconds(2);
  EXPECT_TRUE(IsOnScreen("First"));

  Tap(Ui::ToScreen(Vec2(Object::World().FindDescendant("BTN_ShowMessage")->Position())));
  // The first toast began four seconds before the end of this wait. Had its timer been kept, the
  // new message would be gone by now, as a toast lasts between two and three seconds.
  RunSeconds(2);
  EXPECT_FALSE(IsOnScreen("First"));
  EXPECT_TRUE(IsOnScreen("Saved!"));
  RunSeconds(1);
  EXPECT_FALSE(IsOnScreen("Saved!"));
}

}  // namespace
