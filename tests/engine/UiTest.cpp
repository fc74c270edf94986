/*
 * Drives widgets with touches, clicks and keys, and checks their areas, their texts and who hears
 * a click. Show spawns a screen from YAML and runs frames before a test addresses widgets by name.
 * Points are given in canvas units and turned into screen points for the input. A ClickLog on the
 * screen or on a nested view records what reached it.
 */
#include "engine/input/Input.h"
#include "engine/resources/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Appends what it hears to one string, so the order of events shows too.
struct ClickLog final : Component, ClickReceiver {
  static void Describe(Fields<ClickLog>& field) {
    ENGINE_FIELDS(field, own);
    // Makes Note callable from YAML, where a Button names it as its action.
    field.Action("Note", &ClickLog::Note);
  }
  void Note(std::string word) { heard += word; }
  void OnButtonEvent(Button& button) override { Note(button.Owner().Name()); }
  void OnToggleEvent(Toggle& toggle) override { Note(toggle.IsOn() ? "on" : "off"); }

  Ref<Button> own;
  std::string heard;
};

class UiTest : public EngineTest {
 protected:
  // Must precede Show, whose YAML may contain a ClickLog.
  UiTest() { Register<ClickLog>(); }

  void Show(const std::string& yaml) {
    screen = Spawn("from: Prefabs/UI/Kit/Screen\n" + yaml);
    RunFrames();
  }
  template <class T>
  T& Find(std::string_view name) {
    // Both results are dereferenced, so the name must exist and its object must carry a T.
    return *screen->FindDescendant(name)->Get<T>();
  }
  Area AreaOf(std::string_view name) { return Rect::WorldAreaOf(*screen->FindDescendant(name)); }

  void Touch(Vec2 point, bool isDown) {
    // A frame after each change lets a press and its release arrive separately.
    Input::FeedPointerButton(Ui::ToScreen(point), isDown);
    RunFrames();
  }
  void Drag(Vec2 point) { Move(Ui::ToScreen(point)); }
  void Click(Vec2 point) { Tap(Ui::ToScreen(point)); }
  void Click(std::string_view name) { Click(AreaOf(name).Center()); }
  std::string TakeHeard() { return std::exchange(screen->Get<ClickLog>()->heard, {}); }

  Ref<Object> screen;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_LT(glm::distance(actual, expected), 0.2f) << actual.x << ", " << actual.y;
}

TEST_F(UiTest, RectsFollowTheirAnchorsAtOnce) {
  Show(R"(
children:
  - name: Box
    Rect: {size: [200, 100], position: [10, 20]}
    children:
      - {name: Corner, Rect: {anchor: topRight, pivot: topRight, size: 20}}
      - {name: Inner, Rect: {anchor: fill, margin: [1, 2, 3, 4]}})");
  // Box now spans -190 to 210 and -30 to 70, so Corner starts at 190, 50. Margins count left, top,
  // right, bottom: 400 - 1 - 3 = 396 and 100 - 2 - 4 = 94. No frame runs in between.
  Find<Rect>("Box").SetWidth(400);
  ExpectNear(AreaOf("Corner").min, {190, 50});
  ExpectNear(AreaOf("Inner").min, {-189, -26});
  ExpectNear(Find<Rect>("Inner").Size(), {396, 94});

  Rect& corner = Find<Rect>("Corner");
  // This point lies 10 left of and 20 below the anchor at 210, 70.
  corner.Owner().SetPosition({200, 50, 0});
  ExpectNear(corner.AnchoredPosition(), {-10, -20});
  RunFrames();
  ExpectNear(Vec2(corner.Owner().Position()), {200, 50});
  ExpectNear(Instantiate(corner, screen).AnchoredPosition(), {-10, -20});
}

TEST_F(UiTest, LayoutsLineUpFitAndSqueezeTexts) {
  Show(R"(
children:
  - name: Grid
    Rect: {}
    Layout: {direction: Grid, columns: 2, spacing: 10, padding: 5, fit: true}
    children: [{Rect: {size: 40}, repeat: 2}, {Rect: {}, active: false}, {name: Third, Rect: {size: 40, anchor: top}}]
  - {from: Prefabs/UI/Kit/ButtonGreen, name: Go})");
  // 5 + 40 + 10 + 40 + 5 = 100 both ways. The inactive child takes no cell, so Third opens the
  // second row, whatever its anchor.
  ExpectNear(Find<Rect>("Grid").Size(), {100, 100});
  ExpectNear(AreaOf("Third").Center(), {-25, -25});

  for (const char* caption : {"Go", "Zur nächsten Herausforderung gehen"}) {
    Find<Text>("Label").SetText(caption);
    Layout::Rebuild(*screen);
    // Equal sums mean that icon and label are centred as one group.
    EXPECT_NEAR(AreaOf("Icon").min.x + AreaOf("Label").max.x, 2 * AreaOf("Face").Center().x, 0.1f);
    EXPECT_LE(AreaOf("Label").max.x, AreaOf("Face").max.x + 0.1f);
    EXPECT_FALSE(Find<Text>("Label").Block().overflows);
  }
}

TEST_F(UiTest, ThePointerStopsAtTheTopmostWidget) {
  Show(R"(
ClickLog: {}
children:
  - {name: Front, Rect: {}, Canvas: {sortOrder: 5}, CanvasGroup: {}, Button: {}}
  - {name: Back, Rect: {size: 300}, Button: {}}
  - {name: Decoration, Image: {}}
  - {Rect: {size: 10}, Mask: {}, children: [{name: Masked, Rect: {size: 600}, Button: {}}]})");
  // Front wins by its sort order although it comes first. Decoration takes no pointer, and Masked
  // is cut to the 10 units of its mask.
  Click(Vec2(30));
  EXPECT_EQ(TakeHeard(), "Front");
  // A widget that is not interactable still swallows the click; only without blocksPointer does it
  // fall through to Back.
  Find<CanvasGroup>("Front").interactable = false;
  Click(Vec2(30));
  EXPECT_EQ(TakeHeard(), "");
  Find<CanvasGroup>("Front").blocksPointer = false;
  Click(Vec2(30));
  EXPECT_EQ(TakeHeard(), "Back");
  EXPECT_TRUE(Ui::IsPointerOverUi());

  // Pressed on Back, which reaches to 150, and released beyond it.
  Touch(Vec2(100), true);
  Touch(Vec2(200), false);
  EXPECT_EQ(TakeHeard(), "");
  EXPECT_FALSE(Ui::IsPointerOverUi());
}

TEST_F(UiTest, AClickGoesToTheViewThatKnowsTheButton) {
  Show(R"(
ClickLog: {own: Known}
children:
  - name: Inner
    ClickLog: {}
    Layout: {}
    children:
      - {name: Known, Rect: {}, Button: {}}
      - {name: Other, Rect: {}, Button: {}}
      - {name: Acting, Rect: {}, Button: {action: Note, argument: "!"}}
      - {from: Prefabs/UI/Kit/Toggle})");
  for (const char* name : {"Known", "Other", "Acting", "Toggle"}) Click(name);
  // The outer log names Known as its own and so beats the nearer one. Acting calls Note with "!"
  // and its name is not logged.
  EXPECT_EQ(TakeHeard(), "Known");
  EXPECT_EQ(Find<ClickLog>("Inner").heard, "Other!on");
}

TEST_F(UiTest, AButtonInTheWorldIsPressedThroughTheJoystick) {
  Show(R"(
without: [Canvas]
ClickLog: {}
children:
  - {position: [10, 0, 0], rotation: [0, -90, 0], Camera: {}}
  - {from: Prefabs/UI/Kit/WorldCanvas, name: Sign, Button: {}}
  - {from: Prefabs/UI/Kit/Joystick})");
  // The camera at x = 10 faces the sign at the origin, and the joystick on the screen lets a plain
  // click through.
  Click(Vec2(140, 0));
  EXPECT_EQ(TakeHeard(), "Sign");

  Touch({200, 0}, true);
  Drag({200, -300});
  // Tenfold, so the tolerance of 0.2 means 0.02; the drag of 300 is capped at length 1.
  ExpectNear(Find<Joystick>("Joystick").Direction() * 10.0f, {0, -10});
  ExpectNear(AreaOf("Base").Center(), {200, 0});
  Touch({200, -300}, false);
  EXPECT_EQ(Find<Joystick>("Joystick").Direction(), Vec2(0));
  EXPECT_EQ(TakeHeard(), "");
}

TEST_F(UiTest, ADragScrollsInsteadOfClickingAndComesToRestInRange) {
  Show(R"(
ClickLog: {}
children:
  - from: Prefabs/UI/Kit/ScrollView
    children: [{at: Content, children: [{name: Entry, Rect: {size: [400, 200]}, Button: {}, repeat: 4}]}])");
  ScrollView& view = Find<ScrollView>("ScrollView");
  EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1);
  Touch({0, -100}, true);
  for (float y = -80; y <= 100; y += 20) Drag({0, y});
  // The finger travels 200, but the first 20 only turn the press into a drag.
  ExpectNear(view.Content().AnchoredPosition(), {0, 180});
  Touch({0, 100}, false);
  RunSeconds(3);
  EXPECT_NEAR(view.NormalizedPosition().y, 0, 0.01f);
  EXPECT_EQ(TakeHeard(), "");

  view.SetVerticalPosition(1);
  Click("Entry");
  EXPECT_EQ(TakeHeard(), "Entry");
}

TEST_F(UiTest, ADropdownOpensOnScreenAndMayBeRefilledByItsListener) {
  Show("children: [{from: Prefabs/UI/Kit/Dropdown, Rect: {anchor: bottomRight, position: [-220, 60]}}]");
  Dropdown& dropdown = Find<Dropdown>("Dropdown");
  dropdown.SetOptions(std::vector<std::string>(14, "old"));
  // Refills the options from within their own change event; the value 13 must survive and the
  // shown text must follow.
  dropdown.onValueChanged.Listen([&](int) { dropdown.SetOptions(std::vector<std::string>(14, "new")); });
  Click("Dropdown");
  Click("Item13");
  EXPECT_EQ(dropdown.Value(), 13);
  const auto widgets = Ui::VisibleWidgets();
  ASSERT_EQ(widgets.size(), 2u);
  EXPECT_EQ(widgets[1].text, "new");
}

TEST_F(UiTest, AnInputFieldTakesTextWhileItIsEdited) {
  Show("children: [{from: Prefabs/UI/Kit/InputField}]");
  std::string entered;
  Find<InputField>("InputField").onEndEdit.Listen([&](const std::string& text) { entered = text; });
  // Typed before the field is clicked, so it goes nowhere.
  Type("lost");
  Click("InputField");
  Type("1等级");
  // Removes a whole character, though 级 takes three bytes.
  PressKey(Key::Backspace);
  Click(Vec2(300));
  EXPECT_EQ(entered, "1等");
}

}  // namespace
