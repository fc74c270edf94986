/*
 * Checks what reaches a game from outside: the date and time, pointer and keys, window size,
 * pauses and links. The date tests stand alone; the others feed a headless host and run frames,
 * since input takes effect frame by frame. Two small witnesses record what the host calls, one as
 * a component of the game and one as a cover laid over it.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/resources/Registry.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// Keeps the pauses as a list, so that a doubled or missing call shows as well as a wrong order.
class PauseWitness final : public Component {
 public:
  void OnUpdate() override { ++updates; }
  void OnPause(bool isPaused) override { pauses.push_back(isPaused); }

  int updates = 0;
  std::vector<bool> pauses;
};

struct Card final : Host::Cover {
  // Adds 1 on a frame in which the pointer went down, else 0.
  void OnCoveredFrame(float) override { presses += Input::PointerDown(); }

  int presses = 0;
};

using HostTest = EngineTest;

TEST(DateTimeTest, ReadsWhatItWrites) {
  // Read in both directions. 12 AM is hour 0 and 12 PM hour 12; 2028 is a leap year.
  const std::pair<const char*, const char*> cases[] = {
      {"12/17/2026 4:47:13 PM", "2026-12-17T16:47:13"},
      {"2/29/2028 12:00:09 AM", "2028-02-29T00:00:09"},
      {"7/4/1969 12:30:00 PM", "1969-07-04T12:30:00"},
      {"1/1/0001 12:00:00 AM", "0001-01-01T00:00:00"},
  };
  for (const auto& [general, iso] : cases) {
    EXPECT_EQ(DateTime::Parse(general).value().ToIsoString(), iso);
    EXPECT_EQ(DateTime::Parse(iso).value().ToString(), general);
  }
  // Nothing is rounded or guessed: 2026 has no 29 February, hour 0 does not go with AM, and a
  // number too long, a trailing Z, mixed separators or a missing minute make the whole text
  // invalid.
  for (const char* text : {"", "soon", "2/29/2026", "13/1/2026", "1/1/2026 0:00:00 AM", "1/1/2026 24:00", "1/1/0",
                           "1/1/99999999999999999999", "2026-03-01T12:00:00Z", "2026-03/01", "1/1/2026 1:"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
}

TEST(DateTimeTest, ArithmeticCrossesMonthsAndStopsAtTheEnds) {
  const DateTime time = *DateTime::From(2026, 2, 28, 23, 30);
  // 90.9 minutes are 1 h 30 min 54 s, which from 23:30 passes both midnight and the end of
  // February.
  EXPECT_EQ(time.AddMinutes(90.9).ToIsoString(), "2026-03-01T01:00:54");
  EXPECT_DOUBLE_EQ(time.MinutesSince(time.AddHours(2)), -120);
  EXPECT_EQ(time.Date(), DateTime::From(2026, 2, 28));
  EXPECT_EQ(DateTime::FromUnixSeconds(1e9).ToIsoString(), "2001-09-09T01:46:40");

  // Results out of range stop at the last or the first moment, the latter being a default
  // `DateTime`. NAN changes nothing.
  EXPECT_EQ(time.AddDays(1e300).ToIsoString(), "9999-12-31T23:59:59");
  EXPECT_EQ(time.AddSeconds(-INFINITY), DateTime());
  EXPECT_EQ(time.AddSeconds(NAN), time);
}

TEST_F(HostTest, ATapWithinOneFrameIsSeenOverTwo) {
  Input::FeedPointerButton({10, 20}, true);
  Input::FeedPointerButton({11, 21}, false);
  Input::FeedPointerMove({300, 300});
  // Runs one frame before it reads, so each call below is the frame after the last.
  const auto next = [&] {
    RunFrames();
    return std::tuple(Input::PointerDown(), Input::PointerHeld(), Input::PointerUp(), Input::PointerPosition());
  };
  // All three inputs came before the first frame. The release waits for the second and the move
  // for the third; taken together, the press would be lost or seen at the wrong place.
  EXPECT_EQ(next(), std::tuple(true, true, false, Vec2(10, 20)));
  EXPECT_EQ(next(), std::tuple(false, false, true, Vec2(11, 21)));
  EXPECT_EQ(next(), std::tuple(false, false, false, Vec2(300, 300)));
}

TEST_F(HostTest, KeysAndTextLastOneFrame) {
  Input::FeedText("é");
  PressKey(Key::Back);
  EXPECT_TRUE(Input::KeyDown(Key::Back));
  EXPECT_EQ(Input::TypedText(), "é");
  RunFrames();
  EXPECT_FALSE(Input::KeyDown(Key::Back) || Input::KeyHeld(Key::Back));
  EXPECT_EQ(Input::TypedText(), "");
}

TEST_F(HostTest, AWideWindowShowsTheGameCentred) {
  HeadlessOptions options;
  options.windowSize = {1000, 800};
  Restart(options);
  EXPECT_EQ(Host::ScreenSize(), Vec2(600, 800));
  // The game is 600 wide in a window of 1000, which leaves 200 on each side. The window counts y
  // downwards and the screen upwards, so 0 becomes 800.
  EXPECT_EQ(host->ToScreen({200, 0}), Vec2(0, 800));
  EXPECT_EQ(host->ToWindow({600, 100}), Vec2(800, 700));
}

TEST_F(HostTest, TheBackgroundStopsTheGameButNotTheWallClock) {
  Register<PauseWitness>();
  const auto& witness = Object::Create("Witness").Add<PauseWitness>();
  // Left held down on purpose: going to the background must let go of it, as the last check shows.
  Press({1, 1});
  const DateTime left = DateTime::Now();
  const double gameTime = Time::Now();

  host->StayInBackground(3600);
  EXPECT_THAT(witness.pauses, ElementsAre(true, false));
  EXPECT_NEAR(DateTime::Now().SecondsSince(left), 3600, 1e-3);
  RunFrames();
  // The hour away adds nothing to game time, just the one frame run since.
  EXPECT_NEAR(Time::Now() - gameTime, 1 / framesPerSecond, 1e-3);
  EXPECT_TRUE(Input::PointerUp());
}

TEST_F(HostTest, ACoverPausesTheGameOnceAndStillTakesInput) {
  Register<PauseWitness>();
  const auto& witness = Object::Create("Witness").Add<PauseWitness>();
  Card card;
  Host::SetCover(&card);
  Tap({1, 1});
  host->StayInBackground(5);
  EXPECT_EQ(card.presses, 1);
  EXPECT_EQ(witness.updates, 0);
  // Already paused by the cover, the game hears nothing of the trip to the background, neither a
  // second pause nor a resume.
  EXPECT_THAT(witness.pauses, ElementsAre(true));

  // The host was given a pointer to the local `card`, so it is taken back before the test ends.
  Host::SetCover(nullptr);
  RunFrames();
  EXPECT_EQ(witness.updates, 1);
  EXPECT_THAT(witness.pauses, ElementsAre(true, false));
}

TEST_F(HostTest, OnlyWebAddressesAreOpened) {
  Host::OpenUrl("file:///etc/passwd");
  Host::OpenUrl("https://example.com/");
  EXPECT_THAT(host->openedUrls, ElementsAre("https://example.com/"));
  // The refused address leaves one error and does not reach the list.
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

}  // namespace
