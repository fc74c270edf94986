#include "app/ServicesTest.h"

#include <set>

#include "app/save/UserData.h"
#include "app/services/HapticUtil.h"
#include "app/services/InappReview.h"
#include "app/services/LocalPushMsg.h"
#include "app/services/MobileNotificationRegister.h"
#include "app/services/SlackLogger.h"
#include "sdk/StoreReview.h"
#include "support/LoopbackServer.h"

using namespace Engine;
using namespace Korvel::Core;
using namespace Quorbit::Common;
using namespace testing;

namespace {

class NotificationsTest : public ServicesTest {
 protected:
  /// What is scheduled after a start.
  Node Schedule() {
    LocalPushMsg::RegistMobileNotifications();
    MobileNotificationRegister::RegistMobileNotification();
    RunFrames();
    return Node::ParseJson(*Files::Read("notifications.json")).value()["scheduled"];
  }
};

// The first call leaves a full schedule behind, so fifteen entries after the second show that it
// is replaced and not extended. Seen from 23:30 on March 1 they fall 3 and 12 hours later, at noon
// on the next seven days, and at 18:00 on every second day from the 4th to the 14th: 1 + 1 + 7 + 6
// = 15.
TEST_F(NotificationsTest, EachStartSchedulesFifteenDifferentMessagesAnew) {
  Schedule();
  host->StayInBackground(DateTime::From(2026, 3, 1, 23, 30)->SecondsSince(DateTime::Now()) + 0.5);
  std::vector<std::string> times;
  std::set<std::string> titles;
  for (const Node& notification : Schedule()) {
    // Cuts "2026-03-02T02:30:00" down to "02T02:30", so seconds play no part in the comparison.
    times.push_back(notification["fire_time"].ToText().substr(8, 8));
    titles.insert(notification["title"].ToText());
  }
  EXPECT_THAT(
      times, ElementsAre("02T02:30", "02T11:30", "02T12:00", "03T12:00", "04T12:00", "05T12:00", "06T12:00", "07T12:00",
                         "08T12:00", "04T18:00", "06T18:00", "08T18:00", "10T18:00", "12T18:00", "14T18:00"));
  EXPECT_EQ(titles.size(), 15u);
}

TEST_F(NotificationsTest, OnlyADeveloperBuildsFirstStartFiresInAMinute) {
  SetBuild("_dev: true");
  EXPECT_EQ(Schedule()[14]["fire_time"].ToText(), "2026-03-01T12:01:00");
  EXPECT_EQ(Schedule()[14]["fire_time"].ToText(), "2026-03-14T18:00:00");
}

struct NotedHaptics final : Sdk::Haptics {
  void PlayPreset(HapticPattern) override { played += "preset "; }
  void PlayTransient(float, float) override { played += "tap "; }
  void PlayContinuous(float, float, float, HapticPattern) override { played += "hum "; }
  void StopContinuous() override { played += "stop "; }
  void StopAll() override {}

  std::string played;
};

TEST_F(ServicesTest, LightHapticsKeepTheirDistanceAndTheOptionSilencesAll) {
  std::string& played = Sdk::Haptics::Install<NotedHaptics>().played;
  framesPerSecond = 100;
  RunSeconds(1);
  // At 100 frames a second the four light requests fall at 0, 30, 50 and 60 milliseconds, and just
  // two of them may be felt.
  for (const int frames : {3, 2, 1}) {
    HapticUtil::Haptic_EnemyHit();
    RunFrames(frames);
  }
  HapticUtil::Haptic(HapticPattern::LightImpact);
  // Taking the text also empties it, so the next check sees its own calls alone.
  EXPECT_EQ(std::exchange(played, {}), "tap tap ");

  HapticUtil::Haptic(HapticPattern::Success);
  HapticUtil::PlayContinuous(HapticUtil::EContinuousType::Default, 1);
  // A second continuous effect stops the running one first, hence the "stop" between the two hums.
  HapticUtil::PlayContinuous(HapticUtil::EContinuousType::CoinFX, 1);
  EXPECT_EQ(std::exchange(played, {}), "preset hum stop hum ");

  UserData::Option::SetHaptic(false);
  // Waits out the distance kept between light effects, so that the silence below can come from the
  // option alone.
  RunSeconds(1);
  HapticUtil::Haptic(HapticPattern::Success);
  HapticUtil::Haptic_ItemHit();
  HapticUtil::PlayContinuous(HapticUtil::EContinuousType::Default, 1);
  EXPECT_EQ(played, "");
}

struct ScriptedStore final : Sdk::StoreReview {
  // Answers within the call and with the value that the field holds at that moment, so a test can
  // change the outcome between two prompts.
  void RequestFlow(std::function<void(Error, const Info&)> onDone) override { onDone(answer, {"permit"}); }
  void LaunchFlow(const Info& info, std::function<void(Error)>) override { launched.push_back(info.token); }

  Error answer = Error::NoError;
  std::vector<std::string> launched;
};

// Both prompts are logged, but the failed request launches nothing, so a single token arrives.
TEST_F(ServicesTest, ReviewFlowIsLaunchedOnlyWhenTheStoreAllows) {
  ScriptedStore& store = Sdk::StoreReview::Install<ScriptedStore>();
  InappReview::Show();
  store.answer = Sdk::StoreReview::Error::ErrorRequestingFlow;
  InappReview::Show();
  EXPECT_THAT(store.launched, ElementsAre("permit"));
  EXPECT_THAT(TakeEvents(), ElementsAre("prompt_ratings", "prompt_ratings"));
}

class RemoteLoggerTest : public ServicesTest {
 protected:
  void UseChannel(std::string_view channel) {
    SetBuild(fmt::format("_code: qb, _slack: '{}', _slack_host: '{}', _slack_token: secret", channel, server.Url()));
  }

  /// Runs the game while the real requests take their time.
  std::vector<LoopbackServer::Request> RequestsAfterWaitingFor(size_t count) {
    // Spare frames are used up only once enough requests have arrived; these 200 give a surplus
    // request time to show itself. Patience ends the wait after 10,000 rounds, at least ten
    // seconds, if the requests never come.
    for (int spareFrames = 200, patience = 10'000; spareFrames > 0 && patience > 0; --patience) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (server.Requests().size() >= count) --spareFrames;
    }
    return server.Requests();
  }

  // Declared before the logger and therefore destroyed after it.
  LoopbackServer server;
  SlackLogger logger;
};

TEST_F(RemoteLoggerTest, PostsTheErrorAndThenAScreenshotInItsThread) {
  if (!host->Draw()) GTEST_SKIP() << "There is no OpenGL here.";
  UseChannel("errors");
  // The upload has to carry this value, which ties the screenshot to the posted message.
  server.Answer("/api/chat.postMessage", R"({"ts": "17.004"})");
  logger.SetupAdditionalData("Device", "Toaster");
  logger.SendToRemote("Boom", "Stack");

  const auto requests = RequestsAfterWaitingFor(2);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_THAT(requests[0].body, MatchesRegex("token=secret&channel=errors&text=Exception.*aos.*&attachments=.*Boom.*"
                                             "Stack.*Toaster.*&icon_emoji=%3Aqb%3A&username=.+"));
  EXPECT_EQ(requests[1].path, "/api/files.upload");
  EXPECT_THAT(requests[1].body,
              AllOf(HasSubstr("17.004"), HasSubstr("screenshot.png"), HasSubstr(*Files::Read("screen_shot.png"))));
}

TEST_F(RemoteLoggerTest, EachStackIsReportedOnceEvenWhenThePostFails) {
  UseChannel("errors");
  // Four sends with two different stacks make two posts. No answer is set up for them here, and no
  // upload follows.
  for (const char* stack : {"One", "One", "Two", "One"}) logger.SendToRemote("Boom", stack);
  EXPECT_THAT(RequestsAfterWaitingFor(2),
              AllOf(SizeIs(2), Each(Field(&LoopbackServer::Request::path, "/api/chat.postMessage"))));
}

TEST_F(RemoteLoggerTest, NothingIsSentWithoutAChannel) {
  UseChannel("");
  logger.SendToRemote("Boom", "Stack");
  EXPECT_THAT(RequestsAfterWaitingFor(0), IsEmpty());
}

}  // namespace
