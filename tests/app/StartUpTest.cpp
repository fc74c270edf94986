/*
 * Runs the start of the game from the first scene through the loader to the first ad, and measures
 * how long its steps take. Launch only loads the scene; the start proceeds in the frames run
 * afterwards, until a condition such as Loader::IsDone holds. Saved values, the remote
 * configuration and installed services are set before Launch, so that the start finds them.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "app/ads/AdManager.h"
#include "app/audio/SoundManager.h"
#include "app/save/User.h"
#include "app/startup/App.h"
#include "app/startup/Loader.h"
#include "app/statics/RemoteConfig.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"
#include "sdk/AppAnalytics.h"
#include "sdk/Attribution.h"
#include "sdk/local/AdNetwork.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Korvel::Core;
using namespace Korvel::Statics;
using namespace testing;

namespace {

/// The real first scene, and an empty game scene after it.
class StartUpTest : public EngineTest {
 protected:
  void Launch() {
    Resources::Define("Scenes/GameScene", "children: []");
    Scenes::Load(0);
    Scenes::RunLoads();
  }

  /// The seconds it took; 20 at most.
  double RunUntil(auto isDone) {
    // If the condition never comes true the result is 20 or slightly more, which lies outside the
    // time ranges expected below.
    const double start = Time::Real();
    while (!isDone() && Time::Real() - start < 20) RunFrames();
    return Time::Real() - start;
  }

  int CountEvents(std::string_view text) const {
    std::istringstream lines(dataFolder.Read("events.jsonl"));
    int count = 0;
    // Adds one for a line that contains the text, however often it does. The file is not emptied,
    // so the counts grow over a test.
    for (std::string line; std::getline(lines, line);) count += line.find(text) != line.npos;
    return count;
  }

  static bool IsAdShowing() { return Host::CurrentCover() != nullptr; }
};

TEST_F(StartUpTest, TheGaugeFillsOverTheGameSceneAndLoadingTakesThreeSeconds) {
  int completions = 0;
  // Counts a call only while the loader is not yet done; the 1 expected below shows that the event
  // comes before IsDone turns true.
  Loader::OnLoadComplete().Listen([&completions] { completions += !Loader::IsDone(); });
  Launch();
  const Engine::Ref<Rect> fill = Object::World().FindDescendant("Loader/Fill")->Get<Rect>();
  const float fullWidth = fill->Width();

  EXPECT_NEAR(RunUntil([] { return Scenes::Current() == "GameScene"; }), 2, 0.1);
  EXPECT_TRUE(fill->Owner().IsActive());
  EXPECT_LT(fill->Width(), 0.1f * fullWidth);
  EXPECT_NE(Ui::HitTest({0, 0}), nullptr);
  // Over the game scene the gauge takes one second: half full after 0.5 and done after another
  // 0.5, which makes three seconds with the 2 before.
  RunSeconds(0.5f);
  EXPECT_NEAR(fill->Width() / fullWidth, 0.5, 0.06);

  EXPECT_NEAR(RunUntil(Loader::IsDone), 0.5, 0.1);
  EXPECT_EQ(completions, 1);
  // The reference turns empty because the loader's objects are destroyed at the end.
  EXPECT_FALSE(fill);
  RunSeconds(1);
  EXPECT_FALSE(IsAdShowing()) << "a new player is not greeted by an ad";
}

TEST_F(StartUpTest, AdsThatNeverComeHoldTheLoaderForFiveSecondsInAll) {
  Sdk::Local::AdNetwork::behaviour = Sdk::Local::AdNetwork::Behaviour::NoFill;
  Launch();
  // An ordinary start takes 2 + 1 seconds; without an ad to be had it takes the same 2 plus 5.
  EXPECT_NEAR(RunUntil(Loader::IsDone), 7, 0.15);
}

TEST_F(StartUpTest, AReturningPlayerIsGreetedByAnAdOnceLoadingIsDone) {
  User::SetStage(2);
  Launch();
  EXPECT_NEAR(RunUntil(IsAdShowing), 3.1, 0.2);
  EXPECT_TRUE(Loader::IsDone());
}

TEST_F(StartUpTest, NoAdsSparesThePlayerTheGreeting) {
  User::SetStage(2);
  User::SetNoAds(true);
  Launch();
  // Well past the 3.1 seconds or so at which the greeting would otherwise appear.
  RunSeconds(5);
  EXPECT_FALSE(IsAdShowing());
}

TEST_F(StartUpTest, ADependencyCheckThatNeverAnswersIsGivenFifteenSeconds) {
  struct Silent final : Sdk::AppAnalytics {
    // Never calls back, so the start can go on only by its own time limit.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)>) override {}
    void LogEvent(std::string_view, const Parameters&) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
  };
  Sdk::AppAnalytics::Install<Silent>();
  User::SetStage(2);
  Launch();
  EXPECT_NEAR(RunUntil(IsAdShowing), 15.2, 0.2);
}

TEST_F(StartUpTest, RemoteValuesOverwriteTheRowsThatExist) {
  dataFolder.Write("remote_config.json", R"({"AB_BOSS": "1", "INVENTED": "7"})");
  Launch();
  RunSeconds(1);
  EXPECT_EQ(GetRemoteConfigValue(RemoteConfig::AB_BOSS), "1");
  // The table has no such row, and a remote value does not create one.
  EXPECT_EQ(GetRemoteConfigValue("INVENTED"), "");
  EXPECT_NE(GetRemoteConfigValue(RemoteConfig::BOSS_LEVEL_MIN), "");
}

TEST_F(StartUpTest, ASecondAppRemovesItself) {
  Launch();
  RunUntil(App::IsInitialized);
  Spawn("App: {}");
  RunSeconds(1);
  EXPECT_THAT(FindAllActive<App>(), SizeIs(1));
  EXPECT_EQ(CountEvents("session_start"), 1);
}

TEST_F(StartUpTest, ComingBackCountsAsAnActivationAfterFiveSecondsAndAsksForAnAdAfterNinety) {
  Launch();
  RunFrames(4);
  host->StayInBackground(100);  // Too early to count.
  RunUntil(Loader::IsDone);

  // The expected counts are running totals. A pause of 4.9 seconds adds nothing to the one
  // activation already logged, 5.5 seconds add one. After 89 seconds no ad is asked for, after 91
  // there is, unless pause ads are switched off.
  const struct {
    double seconds;
    bool allowsAd;
    int activations, prompts;
  } pauses[] = {{4.9, true, 1, 0}, {5.5, true, 2, 0}, {89, true, 3, 0}, {91, false, 4, 0}, {91, true, 5, 1}};
  for (const auto& pause : pauses) {
    Korvel::Ads::AdManager::SetEnablePauseAd(pause.allowsAd);
    host->StayInBackground(pause.seconds);
    RunFrames();
    EXPECT_EQ(CountEvents("activate_app"), pause.activations) << pause.seconds;
    EXPECT_EQ(CountEvents(R"("paused")"), pause.prompts) << pause.seconds;
  }
}

TEST_F(StartUpTest, AttributionNeedsATokenAndTakesOnlyAWellFormedSecret) {
  using Secret = Sdk::Attribution::AppSecret;
  struct Recorder final : Sdk::Attribution {
    void Start(const Config& config) override { secrets.push_back(config.appSecret); }
    void TrackEvent(std::string_view) override {}
    void TrackAdRevenue(const AdRevenue&) override {}
    std::vector<std::optional<Secret>> secrets;
  };
  const Recorder& service = Sdk::Attribution::Install<Recorder>();

  // The one-letter token never reaches Start, so four settings give three records. The second
  // secret shows that brackets and spaces are tolerated and that a number may exceed 32 bits; four
  // numbers, or a word among five, give no secret at all.
  const std::pair<const char*, const char*> settings[] = {
      {"x", "1,2,3,4,5"}, {"xy", "( 1, 2,3 ,-4, 5000000000 )"}, {"xy", "1,2,3,4"}, {"xy", "1,2,3,4,five"}};
  for (const auto& [token, secret] : settings) {
    Resources::Define("Korvel/BuildSetting",
                      fmt::format("{{asset: BuildSetting, _adjust: {}, _adjust_secret: '{}'}}", token, secret));
    Object& app = Spawn("App: {}");
    RunFrames();
    // A further App removes itself while another one lives, so this one has to be gone before the
    // next round.
    app.DestroyNow();
  }
  EXPECT_THAT(service.secrets, ElementsAre(Secret{1, 2, 3, -4, 5'000'000'000}, std::nullopt, std::nullopt));
}

TEST_F(StartUpTest, AGameThatWasLeftSilentStartsSilent) {
  // Has to be saved before Launch, since the start takes it over; the silenced manager then
  // returns no source.
  Prefs::SetInt("ud_sd", 0);
  Launch();
  RunUntil(App::IsInitialized);
  EXPECT_EQ(Quorbit::SoundManager::Shared()->PlaySfx("Button"), nullptr);
}

}  // namespace
