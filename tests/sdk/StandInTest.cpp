#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"
#include "sdk/ProductAnalytics.h"
#include "sdk/Register.h"
#include "sdk/local/AdNetwork.h"
#include "sdk/local/AdPlaceholders.h"
#include "sdk/local/EventLog.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Sdk;
using namespace Sdk::Local;
using testing::ElementsAre;

namespace {

constexpr Vec2 MIDDLE{270, 480};

class StandIn : public EngineTest {
 protected:
  StandIn() {
    RegisterSdk();
    // Static, so a value set elsewhere would last into this test.
    AdNetwork::behaviour = AdNetwork::Behaviour::Serve;
  }

  /// Loads an ad, and from then on notes what becomes of it.
  FullScreenAds& Loaded(FullScreenAds& ads) {
    ads.Load("unit");
    RunFrames();
    const auto note = [this](const char* name) { return [this, name](const auto&) { heard.push_back(name); }; };
    // The listeners join after the load, so the list begins with what showing brings. Both kinds
    // of ad write to the same list, which does not tell them apart.
    ads.loadFailed.Listen(note("loadFailed"));
    ads.displayed.Listen(note("displayed"));
    ads.displayFailed.Listen(note("displayFailed"));
    ads.revenuePaid.Listen(note("paid"));
    ads.rewardReceived.Listen(note("reward"));
    ads.hidden.Listen(note("hidden"));
    return ads;
  }

  void TapClose() { Tap(Ui::ToScreen(Rect::WorldAreaOf(*AdCard::Current()->Owner().FindChild("BTN_Close")).Center())); }

  std::unique_ptr<AdMediation> mediation = AdMediation::MakeStandIn();
  std::vector<std::string> heard;
};

TEST_F(StandIn, RewardedCardPausesTheGameAndPaysAfterItsCountdown) {
  Loaded(mediation->Rewarded()).Show("unit", "here");
  // Show itself reports nothing; the events come with the frames that follow.
  EXPECT_TRUE(heard.empty());
  RunFrames(2);
  const double gameTime = Time::Now();

  RunSeconds(2.5f);
  // The countdown is still running after 2.5 seconds and over after 3.1, so this tap is ignored
  // and the next one closes the card. It runs on although the game's clock stands still.
  Tap(MIDDLE);
  ASSERT_TRUE(AdCard::Current()) << "a stray tap must not throw the reward away";
  RunSeconds(0.6f);
  EXPECT_EQ(Time::Now(), gameTime);

  Tap(MIDDLE);
  RunFrames(2);
  EXPECT_THAT(heard, ElementsAre("displayed", "paid", "reward", "hidden"));
  EXPECT_GT(Time::Now(), gameTime);
  // One load is good for one showing.
  EXPECT_FALSE(mediation->Rewarded().IsReady("unit"));
}

TEST_F(StandIn, RewardedCardClosedEarlyPaysNothing) {
  Loaded(mediation->Rewarded()).Show("unit", "here");
  RunSeconds(1);
  TapClose();
  RunFrames(2);
  // The revenue is paid for the display, so it comes even without the reward.
  EXPECT_THAT(heard, ElementsAre("displayed", "paid", "hidden"));
}

TEST_F(StandIn, OneCardIsUpAtATime) {
  Loaded(mediation->Interstitial());
  Loaded(mediation->Rewarded());
  mediation->Interstitial().Show("unit", "first");
  mediation->Rewarded().Show("unit", "second");
  RunFrames(2);
  Tap(MIDDLE);
  RunFrames(2);
  // The second card fails while the first is up. The interstitial has no countdown to sit out, so
  // a tap closes it at once.
  EXPECT_THAT(heard, ElementsAre("displayed", "paid", "displayFailed", "hidden"));
}

TEST_F(StandIn, BannerShowsOnceLoadedAndStaysInItsBand) {
  BannerAds& banner = mediation->Banner();
  banner.Create("unit", BannerAds::Position::BottomCenter);
  // Asked for before the load is done; the strip must appear by itself later.
  banner.Show("unit");
  EXPECT_FALSE(FindActive<AdStrip>());
  RunFrames(2);
  ASSERT_TRUE(FindActive<AdStrip>());
  EXPECT_LE(Rect::WorldAreaOf(*FindActive<AdStrip>()->Owner().Child(0)).max.y, Ui::ScreenArea().min.y + 90);

  banner.Destroy("unit");
  banner.Create("unit", BannerAds::Position::TopCenter);
  banner.Show("unit");
  banner.Destroy("unit");  // While it loads.
  RunFrames(2);
  EXPECT_FALSE(FindActive<AdStrip>());
}

TEST_F(StandIn, EventLogIsCappedAndKeepsTheNewestWholeLines) {
  // 1500 records of more than 1000 bytes each come to over 1.5 million bytes.
  for (int i = 0; i < 1500; ++i)
    EventLog::Write("test", std::to_string(i), Node::Map({{"fill", std::string(1000, 'x')}}));
  const std::string lines = *Files::Read(EventLog::FILE_NAME);
  EXPECT_LE(lines.size(), EventLog::MAX_BYTES);
  // The oldest line left must still parse, which it would not if the log were cut in the middle of
  // a record.
  EXPECT_TRUE(Node::ParseJson(lines.substr(0, lines.find('\n'))));
  EXPECT_THAT(lines, testing::HasSubstr(R"("name":"1499")"));
}

TEST_F(StandIn, RemoteConfigKeepsOnlyScalarsAndSurvivesBadFiles) {
  // 2147483648 is one more than an int holds and must come through as text. The 100,000 brackets
  // try the parser's depth.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"A": "x", "B": 2147483648, "C": [1], "D": null})", R"({"A":"x","B":"2147483648"})"},
      {R"({"A": "x)", "{}"},
      {R"(["A"])", "{}"},
      {std::string(100'000, '['), "{}"},
  };
  for (const auto& [file, content] : cases) {
    Files::Write("remote_config.json", file);
    const auto service = ProductAnalytics::MakeStandIn();
    service->Initialize();
    RunFrames(5);
    EXPECT_EQ(service->RemoteConfigContent(), content);
  }
}

}  // namespace
