/*
 * Follows objects through their lives: callbacks, references, events, parents, routines, scene
 * loads and splines. Witnesses and routines write to one shared list, `calls`, and a test runs
 * frames, takes the list and compares it with the expected order. The fixture empties the list
 * first, so nothing is carried over from the test before. Many checks depend on the exact frame in
 * which something happens, so a `RunFrames` moved or added changes what they mean.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/resources/Registry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/Spline.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;
// Hands over the notes so far and leaves the list empty, so each check sees just what came since
// the last.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

/// Notes each of its callbacks.
class Witness final : public Component {
 public:
  // Starts as an empty function, not as a null one, because it is called without a check and a
  // null `std::function` throws.
  std::function<void()> onFirstFrame = [] {};

 private:
  void Note(const char* what) { calls.push_back(Owner().Name() + ' ' + what); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override {
    Note("first");
    onFirstFrame();
  }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

// Does nothing itself; a routine needs a component to run on.
class Runner final : public Component {};

/// Takes its time over an update when asked to.
class Sluggard final : public Component {
 public:
  bool isSlow = false;

 private:
  void OnUpdate() override {
    // Clears the flag as it reads it, so a single update is slow.
    if (std::exchange(isSlow, false)) std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    Register<Witness, Runner, Sluggard>();
    calls.clear();
  }
  Runner& NewRunner() { return Object::Create("runner").Add<Runner>(); }
};

// Counts before it compares: with `until` 1 it ends without waiting, and otherwise it has counted
// to n after n - 1 frames. It writes through `count`, which must outlive the routine.
Routine Count(int* count, int until) {
  while (++*count < until) co_await NextFrame();
}

TEST_F(SceneTest, CallbacksComeInOrderAndOnlyWhileActive) {
  Object& a = Spawn("{name: a, active: false, Witness: {}}");
  RunFrames();
  EXPECT_THAT(TakeCalls(), IsEmpty());

  a.SetActive(true);
  a.Get<Witness>()->onFirstFrame = [] { Object::Create("b").Add<Witness>(); };
  RunFrames();
  // b is made in the middle of a's first frame, yet is created, enabled and updated within that
  // same frame.
  EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "a first", "b create", "b enable", "b first", "a update",
                                       "b update"));

  a.SetActive(false);
  a.SetActive(true);
  const Ref<Witness> witness = a.Get<Witness>();
  a.Destroy();
  // `Destroy` waits for the end of the frame: the reference still holds, and a gets one more
  // update.
  EXPECT_TRUE(witness);
  RunFrames();
  EXPECT_FALSE(witness);
  // Switched off and on, a now comes after b in the updates. It is neither created again nor given
  // a second first frame.
  EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "a enable", "b update", "a update", "a disable", "a destroy"));
}

TEST_F(SceneTest, ARefStaysNullWhenItsSlotIsTakenAgain) {
  const Ref<Object> gone = Object::Create("gone");
  gone->DestroyNow();
  const Ref<Object> next = Object::Create("next");
  // If a Ref knew its object by the slot alone, `gone` would now point to `next`.
  EXPECT_FALSE(gone);
  EXPECT_EQ(next->Name(), "next");
}

TEST_F(SceneTest, ListenersMayComeAndGoWhileTheEventIsRaised) {
  Event<int> event;
  Object& owner = Object::Create("owner");
  std::string heard;
  // Declared ahead because the first listener captures it by reference before it has its value.
  ListenerId second{};
  const ListenerId first = event.Listen([&](int) {
    heard += '1';
    event.Remove(second);
    event.Listen([&](int) { heard += '4'; });
  });
  second = event.Listen([&](int) { heard += '2'; });
  event.Listen(owner, [&](int) { heard += '3'; });
  event.Raise(0);
  event.Remove(first);
  owner.DestroyNow();
  event.Raise(0);
  // The first raise gives 1 and 3: the second listener is removed before its turn, and the fourth,
  // added meanwhile, is not yet heard. Then 1 is removed and 3 goes with its owner, which leaves
  // 4.
  EXPECT_EQ(heard, "134");
}

TEST_F(SceneTest, TransformsComposeAndSurviveReparenting) {
  Object& parent = Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2, children: [{position: [0, 0, 1]}]}");
  Object& child = *parent.Child(0);
  // Scale, then turn, then move: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (3, 2, 3).
  EXPECT_LT(glm::distance(child.Position(), Vec3(3, 2, 3)), 1e-5f);
  parent.Translate(UP);
  // Leaving its parent keeps the child's place and direction in the world, so its local position
  // is now the world one.
  child.SetParent(nullptr);
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(3, 3, 3)), 1e-5f);
  EXPECT_LT(glm::distance(child.Forward(), RIGHT), 1e-5f);
  EXPECT_LT(glm::distance(EulerAngles(Euler(20, 250, 300)), Vec3(20, 250, 300)), 1e-3f);

  parent.SetParent(&child);
  // This would close a circle, with each the parent of the other, and is refused with the one
  // error.
  child.SetParent(&parent);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SceneTest, ARoutineRunsToItsFirstWaitAndEndsWithItsObject) {
  Runner& runner = NewRunner();
  int instant = 0, endless = 0;
  // Already over when `StartRoutine` returns, so the handle is empty.
  EXPECT_FALSE(runner.StartRoutine(Count(&instant, 1)));
  const RoutineHandle handle = runner.StartRoutine(Count(&endless, 1000));
  runner.SetEnabled(false);
  RunFrames(2);
  runner.Owner().SetActive(false);
  runner.Owner().SetActive(true);
  RunFrames(2);
  EXPECT_EQ(instant, 1);
  // 1 at the start and 2 more in the frames while the component is disabled, which does not stop a
  // routine. Deactivating the object ends it for good, so the last two frames add none.
  EXPECT_EQ(endless, 3);
  EXPECT_FALSE(handle);
}

TEST_F(SceneTest, ARoutineMayEndItselfOrItsCaller) {
  // Static, so that `outer` can name it without a capture. A coroutine keeps its parameters but
  // not its lambda's captures, so both take the runner as a parameter.
  static const auto inner = [](Runner* runner) -> Routine {
    co_await NextFrame();
    // The object is gone after this, runner included. The routine still runs on to its end, but
    // touches just `calls`; the one waiting for it is not resumed.
    runner->Owner().DestroyNow();
    calls.push_back("inner ran on");
  };
  const auto outer = [](Runner* runner) -> Routine {
    co_await inner(runner);
    calls.push_back("outer ran on");
  };
  Runner& runner = NewRunner();
  runner.StartRoutine(outer(&runner));
  RunFrames(3);
  EXPECT_THAT(TakeCalls(), ElementsAre("inner ran on"));
}

TEST_F(SceneTest, WaitsFollowTheirOwnClocks) {
  const auto wait = [](Runner* runner) -> Routine {
    co_await RealSeconds(0.5f);
    calls.push_back("real");
    int count = 0;
    // `count` lives in this coroutine's own frame, which stays while it waits, so the inner
    // routine may write to it.
    co_await runner->StartRoutine(Count(&count, 3));
    calls.push_back(std::to_string(count));
    co_await Seconds(0.5f);
    calls.push_back("scaled");
  };
  Runner& runner = NewRunner();
  Time::SetScale(0);
  runner.StartRoutine(wait(&runner));
  RunSeconds(2);
  // With the scale at 0, real time and frames still pass, while the wait on `Seconds` stands
  // still.
  EXPECT_THAT(TakeCalls(), ElementsAre("real", "3"));
  Time::SetScale(2);
  // 0.3 s at scale 2 are 0.6 s of game time, enough for the 0.5 s wait.
  RunSeconds(0.3f);
  EXPECT_THAT(TakeCalls(), ElementsAre("scaled"));
}

TEST_F(SceneTest, ALoadReplacesAllButTheKeptObjects) {
  Resources::Define("Scenes/Next", "children: [{name: new, Witness: {}}]");
  const Ref<Object> kept = Object::Create("kept"), dropped = Object::Create("dropped");
  kept->KeepAcrossScenes();
  const auto load = Scenes::LoadInBackground("Next");
  load->completed.Listen([] { calls.push_back("completed"); });
  RunFrames();
  // The old scene outlives the first frame; the exchange comes in the second.
  EXPECT_TRUE(dropped);
  RunFrames();
  EXPECT_TRUE(kept && !dropped && load->isDone);
  // `completed` is raised once the new objects are enabled but before their first frame.
  EXPECT_THAT(TakeCalls(), ElementsAre("new create", "new enable", "completed"));

  EXPECT_EQ(Scenes::Load("Nowhere"), nullptr);
  EXPECT_EQ(Scenes::Load(-1), nullptr);
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(SceneTest, ASlowUpdateIsNamedInTheLog) {
  std::vector<std::string> warnings;
  const auto listener = Log::OnLine().Listen([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Warning) warnings.emplace_back(line);
  });
  Object::Create("slow").Add<Sluggard>().isSlow = true;
  RunFrames(2);
  // The listener writes to a local list, so it must be gone before the test returns.
  Log::OnLine().Remove(listener);
  EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("[Frame] an update took"), HasSubstr("in updates"))));
}

TEST_F(SceneTest, ASplineIsMeasuredAlongItsLength) {
  const Spline& spline = *Spawn("{position: [0, 1, 0], Spline: {points: [0, [0, 0, 4], [0, 0, 12]]}}").Get<Spline>();
  EXPECT_NEAR(spline.Length(), 12, 1e-3);
  // Half of the length is z = 6, though the middle point lies at 4. The object's own position adds
  // the 1 in y.
  EXPECT_LT(glm::distance(spline.PointAt(0.5f), Vec3(0, 1, 6)), 1e-3f);
  // Beyond 1 it stays at the end.
  EXPECT_LT(glm::distance(spline.PointAt(7), Vec3(0, 1, 12)), 1e-3f);
}

}  // namespace
