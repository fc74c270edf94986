/*
 * Plays small animation sets on a spawned object and checks where its children end up, which state
 * is current and which events were raised. `Animate` puts a set into a scene text, spawns it and
 * keeps pointers to the parts that the tracks move. The tests then run a number of frames and
 * compare the values with ones worked out by hand. The counts assume 60 frames a second, so 15
 * frames are a quarter of a second.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/resources/Registry.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

struct Lamp final : Component {
  // Tracks and events find these by name: `Lamp.color` names a field, `Blink` an action. The two
  // counters are left out, as just the tests read them.
  static void Describe(Fields<Lamp>& field) {
    ENGINE_FIELDS(field, color);
    field.Action("Blink", &Lamp::Blink);
    field.Action("SwitchOff", &Lamp::SwitchOff);
  }
  // Adds its argument, so that events of different weight can be told apart in one sum.
  void Blink(int times) { blinks += times; }
  void SwitchOff() { Owner().SetActive(false); }
  void OnFieldChanged() override { ++changes; }

  Color color;
  int blinks = 0, changes = 0;
};

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() { Register<Lamp>(); }

  // `set` is the inside of a YAML flow mapping, without its outer braces. Each call spawns a new
  // root and points `arm`, `leg` and `lamp` at its parts; nothing here destroys the root before
  // it.
  Animator& Animate(const std::string& set) {
    Object& root = Spawn(
        "Lamp: {}\nchildren: [{name: Arm, position: [1, 0, 0]}, {name: Leg}]\nAnimator: {animations: {" + set + "}}");
    arm = root.FindChild("Arm");
    leg = root.FindChild("Leg");
    lamp = root.Get<Lamp>();
    return *root.Get<Animator>();
  }

  Object *arm = nullptr, *leg = nullptr;
  Lamp* lamp = nullptr;
};

TEST_F(AnimatorTest, KeysAreReachedAsTheirEaseSays) {
  // Values at t = 0.25. With no ease named the curve is 3t² - 2t³ = 0.1875 - 0.03125; easeIn is
  // t², easeOut 1 - 0.75², and step holds the old key until the next.
  const std::pair<const char*, float> quarterWay[] = {
      {"", 0.15625f}, {"linear", 0.25f}, {"easeIn", 0.0625f}, {"easeOut", 0.4375f}, {"step", 0}};
  for (const auto& [ease, expected] : quarterWay) {
    Animate(fmt::format("default: A, states: {{A: {{tracks: {{Arm position+: {{0: 0, 1 {}: 1}}}}}}}}", ease));
    RunFrames(15);
    // `position+` adds to the rest position, and Arm rests at x = 1.
    EXPECT_NEAR(arm->LocalPosition().x, 1 + expected, 1e-4f) << ease;
  }
}

TEST_F(AnimatorTest, ALoopRunsFromItsLastKeyRoundToItsFirst) {
  Animate("default: A, states: {A: {loop: true, length: 1, tracks: {Leg position: {0.25: 0, 0.75: 2}}}}");
  RunFrames(60);
  // One second in, the time is back at 0: halfway along the half second from the key at 0.75 (2)
  // round to the one at 0.25 (0), hence 1.
  EXPECT_NEAR(leg->LocalPosition().x, 1, 1e-3f);
  RunFrames(15);
  EXPECT_NEAR(leg->LocalPosition().x, 0, 1e-3f);
}

TEST_F(AnimatorTest, WhatAStateLeavesAloneFadesToRestAndIsThenFree) {
  Animator& animator = Animate(R"(default: A, states: {
      A: {length: 0.5, next: B, tracks: {Arm position: [5, 0, 0], Leg active: false, Lamp.color: [0, 0, 0]}},
      B: {fade: 1}})");
  // No track names the scale, so this value must outlast both states.
  leg->SetLocalScale(Vec3(3));
  RunFrames(20);
  EXPECT_FALSE(leg->IsActive());
  EXPECT_EQ(lamp->color, Color::Black());
  // The colour is held over 20 frames but reported as a change once.
  EXPECT_EQ(lamp->changes, 1);

  RunFrames(40);
  EXPECT_EQ(animator.CurrentState(), "B");
  // A ended after 0.5 s, so B is halfway through its fade of one second: between 5 and the rest
  // position 1 lies 3.
  EXPECT_NEAR(arm->LocalPosition().x, 3, 0.1f);
  RunSeconds(1);
  EXPECT_EQ(arm->LocalPosition().x, 1);
  EXPECT_TRUE(leg->IsActive());
  EXPECT_EQ(leg->LocalScale().x, 3);

  // With the fade over, the animator no longer writes the position, and a value set by code stays.
  arm->SetLocalPosition(Vec3(9));
  RunFrames();
  EXPECT_EQ(arm->LocalPosition().x, 9);
}

TEST_F(AnimatorTest, TheUpperLayerTakesOnlyItsOwnTracksAndHandsThemBack) {
  Animator& animator = Animate(R"(default: Run, states: {
      Run: {tracks: {Arm position: 2, Leg position: 2}},
      Swing: {layer: 1, length: 0.5, tracks: {Arm position: 7}}})");
  animator.Play("Swing");
  RunFrames(5);
  // Both layers have a track for Arm and the upper one wins; Leg is still moved by Run.
  EXPECT_EQ(Vec2(arm->LocalPosition().x, leg->LocalPosition().x), Vec2(7, 2));
  RunSeconds(1);
  EXPECT_EQ(animator.CurrentState(1), "");
  EXPECT_EQ(arm->LocalPosition().x, 2);
}

TEST_F(AnimatorTest, EventsComeOnceAPassAtAnyFrameRate) {
  for (const float rate : {10.0f, 144.0f}) {
    framesPerSecond = rate;
    Animate("default: A, states: {A: {loop: true, length: 0.07, events: {0: {Blink: 1}, 0.06: {Blink: 100}}}}");
    RunSeconds(1);
    // Passes begin at 0, 0.07 … 0.98, which makes 15 times 1; the later event falls at 0.06 …
    // 0.97, 14 times 100. At 10 frames a second one frame is longer than a whole pass, so none may
    // be skipped.
    EXPECT_EQ(lamp->blinks, 1415) << rate;
  }
}

TEST_F(AnimatorTest, AnEventMayDeactivateTheAnimatorWhichThenStartsAfresh) {
  Animator& animator = Animate("default: A, states: {A: {events: {0.1: {SwitchOff: ~, Blink: 1}}}}");
  RunSeconds(0.2f);
  // SwitchOff comes first at the same moment, and the Blink after it must no longer run.
  EXPECT_EQ(lamp->blinks, 0);
  animator.Owner().SetActive(true);
  EXPECT_EQ(animator.CurrentState(), "A");
  EXPECT_EQ(animator.NormalizedTime(), 0);
}

TEST_F(AnimatorTest, AStateThatIsCutOffStillRaisesItsExitEvents) {
  Animator& animator = Animate("default: A, states: {A: {length: 9, onExit: {Blink: 1}}}");
  // Playing the running state again leaves it first, which raises `onExit`.
  animator.Play("A");
  EXPECT_EQ(lamp->blinks, 1);
  animator.SetEnabled(false);
  EXPECT_EQ(lamp->blinks, 2);
}

TEST_F(AnimatorTest, TriggersAndParametersStartStatesWhenTheyChange) {
  Animator& animator = Animate(R"(states: {
      Bow: {when: {greet: true, kind: 0}}, Wave: {when: {greet: true, kind: 1}},
      Opening: {when: {IsOpen: true}, length: 0.1, next: Open}, Open: {}})");
  animator.SetTrigger("greet");
  animator.SetInteger("kind", 1);
  RunFrames();
  EXPECT_EQ(animator.CurrentState(), "Wave");
  // The trigger was used up by Wave. Were it still set, kind 0 would now start Bow.
  animator.SetInteger("kind", 0);
  RunFrames();
  EXPECT_EQ(animator.CurrentState(), "Wave");

  for (int frame = 0; frame < 10; ++frame) {
    // Setting the value it already has is no change; otherwise Opening would start over and never
    // reach its end after 0.1 s.
    animator.SetBool("IsOpen", true);
    RunFrames();
  }
  EXPECT_EQ(animator.CurrentState(), "Open");
}

TEST_F(AnimatorTest, FollowsItsSpeedAndTheTimeScaleAndCanStartAtTheEnd) {
  Animator& animator = Animate("fade: 1, states: {A: {tracks: {Leg position: {0: 0, 2: 4}}}}");
  animator.Play("A");
  // Speed 4 times scale 0.25 is 1, so 60 frames cover one second of the two, or 0.5.
  animator.SetSpeed(4);
  Time::SetScale(0.25f);
  RunFrames(60);
  Time::SetScale(1);
  EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-3f);
  animator.Play("A", 1);
  RunFrames();
  // Reached after a single frame in spite of the fade of 1: a start at the end does not blend.
  EXPECT_EQ(leg->LocalPosition().x, 4);
}

TEST_F(AnimatorTest, FaultsAreReported) {
  const std::pair<const char*, const char*> faults[] = {{"{tracks: {Tail scale: 1}}", "'Tail scale' finds no target"},
                                                        {"{tracks: {Lamp.size: 1}}", "'Lamp.size' finds no target"},
                                                        {"{tracks: {scale: {1: 1, 0: 2}}}", "in order of time"},
                                                        {"{tracks: {scale: {1 wobble: 1}}}", "unknown ease"},
                                                        {"{next: Z}", "no state 'Z'"},
                                                        {"{like: A}", "like itself"}};
  for (const auto& [state, message] : faults) {
    Animate(fmt::format("default: A, states: {{A: {}}}", state));
    RunFrames();
    const auto errors = TakeErrors();
    // One error per fault, though the animator also runs a frame.
    ASSERT_EQ(errors.size(), 1u) << state;
    EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
  }
}

}  // namespace
