/*
 * Builds small interfaces from text, works them with a simulated pointer and keyboard, and checks
 * the events and transforms that follow. The scroll view tests share a fixture that makes a row of
 * items and writes item changes and ends of scrolling into one list, in the order in which they
 * come. The other tests cover the remaining widgets on simulated time, so frame counts and delays
 * are part of what they expect.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Ui.h"
#include "foundation/FoundationTest.h"
#include "foundation/ui/SimpleWidgets.h"
#include "foundation/ui/SnapScrollView.h"
#include "foundation/ui/UIMono.h"

using namespace Engine;
using namespace Korvel::UI;
using testing::ElementsAre;

namespace {

class Snap : public FoundationTest {
 protected:
  /// A row of items as wide as the view.
  SnapScrollView& Make(int count, float spacing = 0) {
    auto& view = *Spawn(fmt::format(R"(
      Canvas: {{}}
      children:
        - Rect: {{size: 400}}
          SnapScrollView:
            {{content: HLG_Contents, horizontal: true, vertical: false, _snapLimitVelocity: 200, _snapLimitDuration: 0.2}}
          children:
            - name: HLG_Contents
              Rect: {{anchor: left, pivot: left, size: 400}}
              Layout: {{fit: true, spacing: {}}}
              children: [{{name: RTF_Item, Rect: {{size: 400}}, repeat: {}}}])",
                                    spacing, count))
                      .GetInChildren<SnapScrollView>();
    view.Init();
    view.ResetItemNormals();
    // The listeners come after the setup calls, so nothing that those calls raise gets into the
    // list.
    view.OnChangeItemIndexEvent.Listen([this](int index) { events.push_back(std::to_string(index)); });
    view.OnEndedScrollEvent.Listen([this] { events.push_back("ended"); });
    RunFrames();
    return view;
  }

  /// Lets go after `restFrames` of holding still.
  void DragLeft(float distance, int restFrames) {
    Press(Ui::ToScreen({150, 0}));
    // Ten small moves make it a drag with a speed. Letting go at once keeps that speed for a
    // fling, while resting first lets it die down.
    for (int step = 1; step <= 10; ++step) Move(Ui::ToScreen({150 - distance * step / 10, 0}));
    RunFrames(restFrames);
    Release();
  }

  std::vector<std::string> events;
};

TEST_F(Snap, ADragOrAFlingComesToRestOnTheNearestItem) {
  SnapScrollView& view = Make(9);
  EXPECT_EQ(view.TotalItemCount(), 9);
  // The drag covers 300 / 400 = 0.75 of an item, so the nearest one is item 1. Nine items leave
  // eight steps of scrolling, hence the 1 / 8 below.
  DragLeft(300, 60);
  RunSeconds(1);
  EXPECT_THAT(events, ElementsAre("1", "ended"));
  EXPECT_FLOAT_EQ(view.NormalizedPosition().x, 1 / 8.0f);

  DragLeft(300, 0);
  RunSeconds(3);
  // The drag alone would end near 1.75 and snap to 2, so a higher index shows that the fling
  // carried it on.
  EXPECT_GT(view.ItemIndex(), 2);
  EXPECT_FLOAT_EQ(view.NormalizedPosition().x, view.ItemIndex() / 8.0f);
}

TEST_F(Snap, GoesToAnItemWithoutSnappingOnTheWay) {
  SnapScrollView& view = Make(5);
  view.GoItemPos(5, true);
  view.GoItemPos(0, true);
  view.GoItemPos(4, false);
  RunSeconds(1);
  view.GoItemPos(2, true);
  view.SetDragLock(true);
  DragLeft(300, 0);
  RunSeconds(1);
  // Item 5 does not exist and item 0 is already current, so neither call raises an event. The
  // locked drag adds none either.
  EXPECT_THAT(events, ElementsAre("4", "2"));
  EXPECT_FLOAT_EQ(view.NormalizedPosition().x, 0.5f);
}

TEST_F(Snap, ARowThatCannotScrollHasNoPositions) {
  // The negative spacing lays the three items over each other: 3 * 400 - 2 * 400 = 400, just the
  // width of the view.
  EXPECT_EQ(Make(3, -400).TotalItemCount(), 0);
  EXPECT_EQ(Make(1).TotalItemCount(), 0);
  DragLeft(100, 60);
  RunSeconds(1);
  EXPECT_THAT(events, ElementsAre());
}

TEST_F(FoundationTest, AFastButtonClicksOnPressTwiceASecond) {
  int clicks = 0;
  Spawn("{Canvas: {}, children: [{Rect: {}, FastButton: {}}]}").GetInChildren<FastButton>()->onClick.Listen([&clicks] {
    ++clicks;
  });
  // The button must count real time, or it would stay blocked while the game stands still.
  Time::SetScale(0);
  RunSeconds(1);
  Press(Ui::ToScreen({0, 0}));
  EXPECT_EQ(clicks, 1);
  Release();
  RunSeconds(0.3f);
  Tap(Ui::ToScreen({0, 0}));
  EXPECT_EQ(clicks, 1);
  RunSeconds(0.2f);
  Tap(Ui::ToScreen({0, 0}));
  // Half a second has passed since the first click. The tap that was ignored in between did not
  // start the wait again.
  EXPECT_EQ(clicks, 2);
}

TEST_F(FoundationTest, WidgetsMatchSpinAndPulse) {
  Object& parent = Spawn(R"(
    Rect: {size: [1080, 1920]}
    children:
      - {Rect: {size: [1000, 2400]}, UISimpleRectMatchScaler: {}}
      - {Rect: {size: [540, 2400]}, UISimpleRectMatchScaler: {_matchMode: Width}}
      - UISimpleRotation: {_rotationSpeed: -60}
      - {scale: 2, UISimpleScaler: {_scaleCurve: linear, _minScale: 1, _maxScale: 3}})");
  RunFrames(91);
  // The smaller ratio wins, so that the whole rectangle fits: 1920 / 2400 = 0.8 against 1080 /
  // 1000 = 1.08. Matching the width alone gives 1080 / 540 = 2.
  EXPECT_FLOAT_EQ(parent.Child(0)->LocalScale().x, 0.8f);
  EXPECT_FLOAT_EQ(parent.Child(1)->LocalScale().y, 2);
  // At 60 frames a second, -60 degrees a second is one degree a frame, and -91 is the same as 269.
  EXPECT_THAT(parent.Child(2)->LocalEuler(), IsAt(0, 0, 269));
  // The widget multiplies the scale that it started with: 2 times 2, the middle between 1 and 3.
  EXPECT_THAT(parent.Child(3)->LocalScale(), IsAt(4, 4, 4));
}

struct Form final : UIMono {
  void OnButtonEvent(int buttonId) override { heard.push_back(std::to_string(buttonId)); }
  void OnInputFieldEnd(InputField& input) override { heard.push_back(input.GetText()); }

  std::vector<std::string> heard;
};

TEST_F(FoundationTest, AWidgetHearsItsButtonsBySlotAndTheEndOfItsInput) {
  Register<Form>();
  const Form& form = *Spawn(R"(
    Canvas: {}
    Form: {m_Btn: [First, Second], m_If: [Name]}
    children:
      - {name: First, Rect: {position: [0, 400], size: 100}, Button: {}}
      - {name: Second, Rect: {position: [0, 200], size: 100}, Button: {}}
      - {name: Name, Rect: {size: 100}, InputField: {}})")
                          .Get<Form>();
  RunFrames();
  Tap(Ui::ToScreen({0, 0}));
  Type("Quo");
  Tap(Ui::ToScreen({0, 200}));
  // The tap on the second button first ends the input, so its text comes before the button's slot,
  // which is counted from 0.
  EXPECT_THAT(form.heard, ElementsAre("Quo", "1"));
}

}  // namespace
