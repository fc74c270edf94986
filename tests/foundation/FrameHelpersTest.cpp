/*
 * Exercises the helpers that run from frame to frame: the frame rate readings, pointer tracking, a
 * signal that ends a waiting routine, and steady rotation. Tests set the rate, input or signal,
 * then step frames and compare what was reported.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "foundation/FoundationTest.h"
#include "foundation/util/CoroutineWaiter.h"
#include "foundation/util/FrameHelper.h"
#include "foundation/util/SimpleMouseInput.h"
#include "foundation/util/SimpleRotation.h"

using namespace Engine;
using namespace Korvel::Util;

namespace {

TEST_F(FoundationTest, TheFrameRateIsReportedOnceTheAverageIsFullAndMoves) {
  std::vector<float> reports;
  FrameHelper::AddOnChangeFrameListener(Spawn("{}"), [&reports](float fps) { reports.push_back(fps); });
  FrameHelper::Init(true, 50);
  FrameHelper::Init(true, 50);
  // The rate must come from unscaled time. Scaled time would read as 240 frames a second here.
  Time::SetScale(0.25f);
  RunFrames(10);
  // Ten frames at 60 are averaged over all 50 slots, the empty ones counting as zero: 600 / 50 =
  // 12.
  EXPECT_NEAR(FrameHelper::AvgFPS, 12, 0.01f);
  RunFrames(40);
  EXPECT_NEAR(FrameHelper::OldAvgFPS, 60, 0.01f);
  EXPECT_EQ(FrameHelper::MinFPS, 300);

  framesPerSecond = 30;
  RunFrames();
  EXPECT_TRUE(reports.empty());
  RunFrames(60);
  // Each slow frame lowers the average by 0.6 and a report comes at every second one. The first is
  // (48 * 60 + 2 * 30) / 50 = 58.8, and going from 60 to 30 in steps of 1.2 takes 25.
  ASSERT_EQ(reports.size(), 25u);
  EXPECT_NEAR(reports.front(), 58.8f, 0.01f);
  EXPECT_NEAR(reports.back(), 30, 0.01f);
  EXPECT_NEAR(FrameHelper::MaxFPS, 30, 0.01f);
}

TEST_F(FoundationTest, TheReadingsAreDrawnInTheCornerOnlyWhileVisible) {
  Spawn("Camera: {background: '#0000FF'}");
  FrameHelper::Init(true, 5);
  for (const bool isVisible : {true, false}) {
    FrameHelper::Visible = isVisible;
    RunFrames(10);
    if (!host->Draw()) GTEST_SKIP() << "There is no OpenGL here.";
    const Bitmap frame = Graphics::ReadFrame();
    // Rows start at the top, so the first tenth of the pixels is the upper strip of the frame.
    const std::span top(frame.pixels.data(), frame.pixels.size() / 10);
    for (const unsigned rgb : {0xFFEB04, 0xFF0000, 0x00FF00}) {
      EXPECT_EQ(std::ranges::count(top, Pixel(Color::FromRgb(rgb))) > 0, isVisible) << std::hex << rgb;
    }
  }
}

TEST_F(FoundationTest, ThePointerIsTrackedFromPressToRelease) {
  std::string calls;
  const auto note = [&calls](const char* name) {
    return [&calls, name](Vec3 at) { calls += fmt::format("{}{} ", name, at.x); };
  };
  SimpleMouseInput input;
  input.Init(note("down"), note("move"), note("up"));

  Press({1, 0}), input.Update();
  RunFrames(), input.Update();
  Move({2, 0}), input.Update();
  Release(), input.Update();
  RunFrames(), input.Update();
  EXPECT_EQ(std::exchange(calls, {}), "down1 move1 move2 up2 ");

  Press({3, 0}), input.Update();
  // Letting go by hand ends the tracking, so neither the later move nor the real release is noted.
  input.ReleaseMouse();
  Move({4, 0}), input.Update();
  Release(), input.Update();
  EXPECT_EQ(calls, "down3 ");
}

TEST_F(FoundationTest, EachSignalEndsOneWait) {
  Component& owner = Spawn("{}").Add<SimpleRotation>();
  CoroutineWaiter waiter;
  // A signal given before the wait is kept and ends it at once, but it is used up, so the next
  // wait needs a new one.
  waiter.Signal();
  EXPECT_FALSE(owner.StartRoutine(waiter.Wait()));

  const RoutineHandle wait = owner.StartRoutine(waiter.Wait());
  RunFrames(3);
  EXPECT_TRUE(wait);
  waiter.Signal();
  RunFrames();
  EXPECT_FALSE(wait);
}

TEST_F(FoundationTest, ARotationTurnsOnlyAboutItsChosenAxes) {
  // The speed about x has no effect because that axis is not switched on: 10 + 90 gives 100 about
  // y.
  Object& top = Spawn("{rotation: [0, 10, 0], SimpleRotation: {_y: true, _speedY: 90, _speedX: 90}}");
  RunSeconds(1);
  EXPECT_THAT(top.LocalEuler(), IsAt(0, 100, 0));
}

}  // namespace
