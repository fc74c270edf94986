/*
 * Drives the app's ad layer through a local ad network and checks three outcomes: the answer a
 * caller gets, the card or banner on screen, and the events sent. A test sets the remote values
 * and the network's behaviour, starts the ads, makes a request and then moves the clock, since
 * loads, retries and time-outs advance only as frames run. The answers gather in the two lists of
 * the fixture, and their order and number matter as much as their values. Taking the events also
 * empties them, so each check sees just what happened since the last one.
 */
#include "app/ServicesTest.h"
#include "app/ads/AdManager.h"
#include "app/ads/AdsHelper.h"
#include "app/ads/AppOpenAdManager.h"
#include "app/ads/EditorAdapter.h"
#include "app/save/User.h"
#include "app/statics/Helper.h"
#include "app/statics/RemoteConfig.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "sdk/local/AdNetwork.h"
#include "sdk/local/AdPlaceholders.h"

using namespace Engine;
using namespace Korvel::Ads;
using namespace Sdk::Local;
using namespace testing;
using Korvel::Core::User;
using KorvelAssets::Common::AdsHelper;
using Code = AdManager::Code;
using Network = AdNetwork::Behaviour;

namespace {

/// The ads on their stand-ins, behind an open gate.
class Ads : public ServicesTest {
 protected:
  // Tables come first, because SetRemote edits rows that must already exist. Start level 1,
  // interval 0, an empty window rule and a cleared last ad time then let an interstitial through
  // at stage 1, so a test has to close the gate itself.
  Ads() {
    Korvel::Statics::LoadTables();
    SetRemote("INTERSTIAL_START_LEVEL", "1");
    SetRemote("INTERSTIAL_INTERVAL", "0");
    SetRemote("INTERSTIAL_N_SEC_N_SHOW", "");
    User::SetLastAdTime({});
    StartSocial();
  }

  // Changes the loaded row in place, so a later check of the gate reads the new text. Values are
  // strings, as the remote service would send them, and may be empty or malformed.
  static void SetRemote(std::string_view key, std::string value) {
    Korvel::Statics::DataBase::Edit<Korvel::Statics::RemoteConfig>(key)->value = std::move(value);
  }

  // The behaviour is set before Init so that the very first loads already meet it. Three frames
  // let the network start and answer, and the events of that start are thrown away.
  void StartAds(Network network = Network::Serve) {
    AdNetwork::behaviour = network;
    AdManager::Init();
    RunFrames(3);
    TakeEvents();
  }

  // Lets the time pass first, so a card that is still loading may appear meanwhile, then closes it
  // with Back. The assertion leaves only this helper when it fails; the calling test goes on.
  void WatchFor(float seconds) {
    RunSeconds(seconds);
    ASSERT_TRUE(AdCard::Current());
    PressKey(Key::Back);
    RunFrames(2);
  }

  // The 5 is the time-out in seconds. The raw code is kept, whereas the placements of AdsHelper
  // reduce it to a bool.
  void RequestVideo() {
    AdManager::ShowRewardedVideo([this](Code code) { codes.push_back(code); }, "here", true, 5);
  }
  void RequestInterstitial(float timeOut = 5) {
    AdManager::ShowInterstitial([this](bool isShown) { answers.push_back(isShown); }, "here", true, timeOut);
  }
  // Makes a fresh callback that appends to the same list, so the answers of several requests line
  // up in the order they came.
  auto NoteAnswer() {
    return [this](bool answer) { answers.push_back(answer); };
  }

  std::vector<Code> codes;
  std::vector<bool> answers;
};

// Three separate causes give the same failure: ads not started, ads switched off, and a build
// without ad units. No frame runs between request and check, so the callbacks must be called
// before the request returns.
TEST_F(Ads, RequestsFailAtOnceWhenThereIsNothingToServeThem) {
  const auto expectFailures = [this] {
    RequestVideo();
    RequestInterstitial();
    // The exchange empties the list as it reads it, which lets the same check run again from
    // nothing.
    EXPECT_THAT(std::exchange(codes, {}), ElementsAre(Code::FAIL));
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false));
    EXPECT_FALSE(AdManager::IsRewardedAdReady());
  };
  expectFailures();

  StartAds();
  AdManager::SetEnable(false);
  expectFailures();

  // The switch goes back on so that the missing ad units are the only cause left.
  AdManager::SetEnable(true);
  SetBuild("_code: without-ad-units");
  expectFailures();
}

// The answer waits half a second after the close, and the sound stays paused until then: nothing
// at 0.4 s, paid and audible by 0.6 s.
TEST_F(Ads, WatchedVideoPaysHalfASecondAfterItsClose) {
  StartAds();
  AdsHelper::ShowRewardedVideo_Upgrade(AdsHelper::EUpgradeType::boss, NoteAnswer());
  WatchFor(3.1f);
  RunSeconds(0.4f);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(Engine::Audio::IsPaused());

  RunSeconds(0.2f);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_FALSE(Engine::Audio::IsPaused());
  EXPECT_THAT(TakeEvents("app_analytics"),
              ElementsAre("ad_rewarded upgrade_ad_boss start 1", "ad_impression_end 1",
                          "ad_rewarded upgrade_ad_boss impression 0", "ad_rewarded_end 1",
                          StartsWith("ad_impression mediation placeholder"), "ad_rewarded upgrade_ad_boss rewarded 1"));

  // One second of watching is too short for the reward, where 3.1 s was enough, so the answer is
  // false and the event says close 0 instead of rewarded 1. The 3 ends up in the placement name,
  // levelend_ad3x.
  AdsHelper::ShowRewardedVideo_IngameReward(3, NoteAnswer());
  WatchFor(1);
  RunSeconds(0.6f);
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_THAT(TakeEvents(), Contains("ad_rewarded levelend_ad3x close 0"));
}

// Without fill the request ends on the clock, between 4.9 s and 5.1 s. Once an ad arrives that
// cannot be shown, the code is LOAD_FAIL, which tells that ending from a second time-out.
TEST_F(Ads, VideoTimesOutWithoutFillAndFailsWhenItCannotShow) {
  StartAds(Network::NoFill);
  RequestVideo();
  RunSeconds(4.9f);
  EXPECT_TRUE(codes.empty());
  RunSeconds(0.2f);
  EXPECT_THAT(codes, ElementsAre(Code::TIME_OUT));

  RunSeconds(1);
  AdNetwork::behaviour = Network::FailToShow;
  RequestVideo();  // The retried load arrives while it waits.
  RunSeconds(5.1f);
  EXPECT_THAT(codes, ElementsAre(Code::TIME_OUT, Code::LOAD_FAIL));
}

// The first request would time out at 5 s, which is 2 s into the wait of the second. Silence until
// 4.9 s of that second wait proves that the old timer went with its request, and the FAIL in the
// old callback proves that it is never called.
TEST_F(Ads, ReplacedVideoRequestLeavesNothingBehindForItsSuccessor) {
  StartAds(Network::NoFill);
  AdManager::ShowRewardedVideo([](Code) { FAIL(); }, "replaced", true, 5);
  RunSeconds(3);
  RequestVideo();
  RunSeconds(4.9f);
  EXPECT_TRUE(codes.empty());
  RunSeconds(0.2f);
  EXPECT_THAT(codes, ElementsAre(Code::TIME_OUT));
}

// The manager must have let go of the finished request before it calls back, or the nested one
// would be lost. About half of the last WatchFor goes by before the second video opens, so that
// one is closed early; its raw code is SUCCESS even though no reward was earned.
TEST_F(Ads, RewardCallbackMayAskForTheNextVideo) {
  StartAds();
  AdsHelper::ShowRewardedVideo_Revive([this](bool) { RequestVideo(); });
  WatchFor(3.1f);
  WatchFor(1);
  RunSeconds(1);
  EXPECT_THAT(codes, ElementsAre(Code::SUCCESS));
}

// Each failure doubles the wait up to 64 s, and a success sets it back to 2 s.
TEST_F(Ads, InterstitialLoadsBackOffUntilOneSucceeds) {
  std::vector<int> gaps;
  double last = Time::Now();
  // Listening starts before the ads do, so the first failure is heard too, as gap 0. Rounding
  // hides the odd frame in each gap.
  Sdk::AdMediation::Get().Interstitial().loadFailed.Listen(
      [&](const auto&) { gaps.push_back(RoundToInt(Time::Now() - std::exchange(last, Time::Now()))); });
  StartAds(Network::NoFill);
  RunSeconds(195);
  EXPECT_THAT(std::exchange(gaps, {}), ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));

  // The listed gaps add up to 190 s, so the next try falls at about 254 s. Running on from 195 s
  // to 259 s covers it.
  AdNetwork::behaviour = Network::Serve;
  RunSeconds(64);
  ASSERT_TRUE(AdManager::IsInterstitialReady());
  AdNetwork::behaviour = Network::NoFill;
  AdManager::LoadInterstitial();
  RunSeconds(3);
  // The first gap only measures how long the loaded ad lay ready; the 2 after it shows that the
  // wait began again.
  EXPECT_THAT(gaps, ElementsAre(_, 2));
}

// The first load has already failed, so the request waits for the retry and shows as soon as that
// succeeds. The second request is dropped without any answer, hence a single true, and no other
// card comes up in the ten seconds after.
TEST_F(Ads, WaitingInterstitialShowsWhenItLoadsAndOthersAreDropped) {
  StartAds(Network::NoFill);
  AdNetwork::behaviour = Network::Serve;
  RequestInterstitial();
  RequestInterstitial();
  WatchFor(10);
  RunSeconds(10);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_FALSE(AdCard::Current());
}

// A time-out of 30 s is asked for, yet the wait ends after five. In the second half no frame runs
// before the check, so the video request itself ends the waiting interstitial with false.
TEST_F(Ads, WaitingInterstitialEndsAfterFiveSecondsOrAtAVideo) {
  AdManager::Init();
  Sdk::AdMediation::Get().initialized.Clear();  // A network that never answers.
  RequestInterstitial(30);
  RunSeconds(4.9f);
  EXPECT_TRUE(answers.empty());
  RunSeconds(0.2f);
  EXPECT_THAT(answers, ElementsAre(false));

  AdNetwork::behaviour = Network::NoFill;
  RequestInterstitial();
  AdsHelper::ShowRewardedVideo_Revive({});
  EXPECT_THAT(answers, ElementsAre(false, false));
}

// The game carries on at once: the callback has run before the card is closed. The events must
// come in exactly this order, as each step of the funnel is sent only when the one before it is
// passed.
TEST_F(Ads, InterstitialPlacementCarriesOnAndWalksTheFunnel) {
  StartAds();
  int calls = 0;
  AdsHelper::ShowInterstitial_AfterBossBattle([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(TakeEvents(), ElementsAre("ad_interstitial boss_end prompt", "ADFN_ISC_S", "ADFN_ISC_1_CHECK",
                                        "ADFN_ISC_2_ON", "ADFN_ISC_3_LV", "ADFN_ISC_4_INTER", "ADFN_ISC_5_N_N",
                                        "ad_interstitial boss_end start", "ADFN_ISC_6_TRY", "ADFN_ISC_7_CALLBACK",
                                        "ADFN_ISC_8_ID", "ADFN_ISC_9_READY", "ADFN_ISC_10_CALL"));
  WatchFor(1);
  EXPECT_THAT(TakeEvents(), IsSupersetOf({"ad_interstital_end 1", "ADFN_ISC_E", "ad_interstitial boss_end shown"}));
  // The remote interval is 0 here, yet the gate is shut right after the close, so a small interval
  // does not switch the pause off.
  EXPECT_FALSE(AdManager::CheckInterstitial(1)) << "the close starts the interval";

  TakeEvents();
  // A player without ads still gets the callback, but not even the prompt event is sent.
  User::SetNoAds(true);
  AdsHelper::ShowInterstitial_AfterIngameReward([&] { ++calls; });
  AdsHelper::ShowInterstitial_OnExitShop();
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

// Each refusal differs from the passing first row in one respect where it can: the switch is "0"
// or "yes", stage 5 is below level 6, or 29.9 s is short of 30. An interval of 3 still refuses at
// 4.9 s, while an empty one passes at 5 s. A last ad that lies in the future, as after a clock set
// back, refuses too.
TEST_F(Ads, GateWantsTheSwitchTheStageAndTheInterval) {
  const struct {
    const char *enable, *level, *interval;
    int stage;
    float sinceLastAd;
    bool passes;
  } cases[] = {
      {"1", "6", "30", 6, 30, true},  {"0", "6", "30", 6, 30, false},    {"yes", "6", "30", 6, 30, false},
      {"1", "6", "30", 5, 30, false}, {"1", "6", "30", 6, 29.9f, false}, {"1", "", "3", 1, 4.9f, false},
      {"1", "", "", 1, 5, true},      {"1", "", "", 1, -60, false},
  };
  for (const auto& test : cases) {
    RunFrames();
    SetRemote("ENABLE_INTERSTITIAL", test.enable);
    SetRemote("INTERSTIAL_START_LEVEL", test.level);
    SetRemote("INTERSTIAL_INTERVAL", test.interval);
    User::SetLastAdTime(DateTime::Now().AddSeconds(-test.sinceLastAd));
    // Subtracting the array from the address of the element gives the row number, which works only
    // while the loop takes its rows by reference.
    EXPECT_EQ(AdManager::CheckInterstitial(test.stage), test.passes) << "case " << &test - cases;
  }
}

// With "60;1" a show opens a window of 60 s that allows one more. The checks fall at 0, 10, 59,
// 61, 62 and 63 s: the first two pass, 59 is refused, 61 opens a new window, 62 is its further
// show and 63 is refused. A check that passes counts as a show by itself.
TEST_F(Ads, GateAllowsSoManyFurtherShowsInAWindow) {
  SetRemote("INTERSTIAL_N_SEC_N_SHOW", "60;1");
  for (const double wait : {0, 10, 49, 2, 1, 1}) {
    host->StayInBackground(wait);
    answers.push_back(AdManager::CheckInterstitial(1));
  }
  EXPECT_THAT(answers, ElementsAre(true, true, false, true, true, false));

  // An empty first part is a window of no seconds, not a missing one.
  SetRemote("INTERSTIAL_N_SEC_N_SHOW", ";2");
  answers.clear();
  // The 100 s leave the earlier window behind. The other checks happen at the same instant, which
  // still lies within a window of no seconds, so one show and two further ones pass and the fourth
  // is refused.
  for (const double wait : {100, 0, 0, 0}) {
    host->StayInBackground(wait);
    answers.push_back(AdManager::CheckInterstitial(1));
  }
  EXPECT_THAT(answers, ElementsAre(true, true, true, false));
}

// Loading and showing again in a second scene must neither add another strip nor count another
// impression. Only hiding ends the banner, so each round counts one.
TEST_F(Ads, BannerComesAndGoesAndCountsItsImpressions) {
  StartAds();
  for (int round = 1; round <= 2; ++round) {
    for (int scene = 0; scene < 2; ++scene) {
      AdManager::LoadBanner(AdManager::BannerPosiiton::BOTTOM);
      AdManager::ShowBanner();
      RunFrames(3);
    }
    EXPECT_EQ(FindAllActive<AdStrip>().size(), 1u);
    EXPECT_EQ(User::AdImpressionCount(), round);
    AdManager::HideBanner();
    EXPECT_FALSE(FindActive<AdStrip>());
  }
}

// Asking to show before the load has finished does nothing and is not remembered: three frames
// later there is still no card.
TEST_F(Ads, AppOpenAdShowsOnceLoadedAndIsReplaced) {
  AppOpenAdManager& manager = AppOpenAdManager::Instance();
  manager.LoadAd();
  manager.ShowAdIfAvailable();
  RunFrames(3);
  EXPECT_FALSE(AdCard::Current());

  manager.ShowAdIfAvailable();
  WatchFor(1);
  EXPECT_THAT(TakeEvents("attribution"), ElementsAre(MatchesRegex("ad_revenue admob_sdk 0.* USD ADMOB  APP_OPEN")));
  RunFrames(2);
  ASSERT_TRUE(manager.IsAdAvailable());

  // An ad that fails to show is used up as well. It is gone after one frame, and its replacement
  // is there a frame later.
  AdNetwork::behaviour = Network::FailToShow;
  manager.ShowAdIfAvailable();
  RunFrames();
  EXPECT_FALSE(manager.IsAdAvailable());
  RunFrames();
  EXPECT_TRUE(manager.IsAdAvailable());
}

// This adapter needs no network and no start of the ads. The time-out of 0 does not cut it short:
// both answers come after one second, the video's as REWARED.
TEST_F(Ads, OfflineAdapterGrantsEverythingAfterASecond) {
  Adapter::EditorAdapter adapter;
  adapter.ShowInterstitial(NoteAnswer(), "", false, 0);
  adapter.ShowRewardedVideo([this](Code code) { codes.push_back(code); }, "", false, 0);
  RunSeconds(0.9f);
  EXPECT_TRUE(answers.empty() && codes.empty());
  RunSeconds(0.2f);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_THAT(codes, ElementsAre(Code::REWARED));
}

// Raises the network's own events directly, with no ad on screen, to check the listeners that
// starting the ads attached. A click on a rewarded ad sends only AdClick, and the banner's click
// leaves its unit empty.
TEST_F(Ads, ClicksAndRevenueReachEachService) {
  StartAds();
  Sdk::AdMediation& network = Sdk::AdMediation::Get();
  const Sdk::AdInfo ad{
      .adUnitId = "unit", .format = "BANNER", .networkName = "net", .placement = "spot", .revenue = 0.25};

  network.Interstitial().clicked.Raise(ad);
  network.Rewarded().clicked.Raise(ad);
  network.Banner().clicked.Raise(ad);
  EXPECT_THAT(TakeEvents(), ElementsAre("ad Clicked Interstitial mediation unit", "AdClick", "AdClick",
                                        "ad Clicked Banner mediation ", "AdClick"));

  network.Banner().revenuePaid.Raise(ad);
  EXPECT_THAT(TakeEvents(), ElementsAre("ad_impression_end 1", "token_ad_impression_1", "AdImpression",
                                        "ad_impression mediation net unit BANNER USD 0.25 0.25",
                                        "ad_revenue mediation_sdk 0.25 USD net unit spot"));
}

// The SDK reports app-open revenue in millionths, so 1,500,000 has to arrive as 1.5. Both types
// answer inside the call, which is why no frame is run.
TEST_F(Ads, AppOpenRevenueIsReportedInWholeUnits) {
  struct PayingAd final : Sdk::AppOpenAd {
    void Show() override { paid.Raise({"EUR", 1'500'000}); }
  };
  struct Payer final : Sdk::AppOpenAds {
    void Load(const Request&, LoadCallback onAnswer) override { onAnswer(std::make_shared<PayingAd>(), ""); }
  };
  // Has to come before LoadAd, which asks whichever service is installed at that moment.
  Sdk::AppOpenAds::Install<Payer>();
  AppOpenAdManager::Instance().LoadAd();
  AppOpenAdManager::Instance().ShowAdIfAvailable();
  EXPECT_THAT(TakeEvents("attribution"), ElementsAre("ad_revenue admob_sdk 1.5 EUR ADMOB  APP_OPEN"));
}

}  // namespace
