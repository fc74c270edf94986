/*
 * Checks how the game asks a server whether the player is online, and what the player sees if no
 * good answer comes. Check sets up the server and the probe address and then starts the request,
 * whose end is counted in doneCount. Tests set isOnline before Check, or make the server answer
 * later to let a retry succeed.
 */
#include "app/statics/Helper.h"
#include "engine/resources/Resources.h"
#include "foundation/ui/SimpleLoading.h"
#include "lobby/OnlineChecker.h"
#include "support/LoopbackServer.h"
#include "support/game/GameTest.h"

using KorvelAssets::Loading::SimpleLoading;
using Quorbit::OnlineCheck::OnlineChecker;

namespace {

/// An empty scene, and a probe aimed at a server that fails until it is told to answer.
class OnlineCheckerTest : public GameTest {
 protected:
  OnlineCheckerTest() {
    options.scene = "EmptyScene";
    options.isDeveloperBuild = true;
  }

  /// Inside a script.
  void Check() {
    // The order matters: the server must run before its address is known, and the address must be
    // in the build setting before the checker asks for it.
    Korvel::Statics::LoadTables();
    server.emplace();
    if (isOnline) server->Answer("/", "");
    Engine::Resources::Define("Korvel/BuildSetting", "asset: BuildSetting\n_online_probe_url: " + server->Url("/"));
    OnlineChecker::Check([this] { ++doneCount; });
  }

  /// The request takes real time, of which a simulated second has next to none.
  static bool WaitForAnswer(Driver& game, const std::function<bool()>& condition) {
    // The comma sleeps for five real milliseconds and then returns the condition.
    return game.WaitFor([&] { return std::this_thread::sleep_for(std::chrono::milliseconds(5)), condition(); });
  }
  static bool IsNoticeUp() { return Playtest::IsVisible("OfflineNotiView"); }
  static bool IsSpinning() { return SimpleLoading::Instance().IsShownPartOfScreen(); }

  std::optional<LoopbackServer> server;
  bool isOnline = false;
  int doneCount = 0;
};

TEST_F(OnlineCheckerTest, OnlineItCallsBackWithoutANotice) {
  isOnline = true;
  Play([this](Driver& game) {
    Check();
    // The answer may not come within the call itself.
    EXPECT_EQ(doneCount, 0);
    EXPECT_TRUE(WaitForAnswer(game, [this] { return doneCount == 1; }));
    EXPECT_FALSE(IsNoticeUp());
  });
}

TEST_F(OnlineCheckerTest, APlayerWithoutAdsIsNotChecked) {
  SeedUser({{"no_ads", true}});
  Play([this](Driver&) {
    Check();
    // Here the callback has run before Check returns, so no wait is needed.
    EXPECT_EQ(doneCount, 1);
  });
}

TEST_F(OnlineCheckerTest, TheNoticeStaysUntilARetrySucceeds) {
  Play([this](Driver& game) {
    Check();
    ASSERT_TRUE(WaitForAnswer(game, IsNoticeUp));
    game.Wait(0.5);
    OnlineChecker::Check([] { ADD_FAILURE() << "a check under the notice is dropped"; });

    game.Tap("BTN_TryAgain");
    // The spinner going away marks the end of the failed retry.
    ASSERT_TRUE(WaitForAnswer(game, [] { return !IsSpinning(); }));
    game.Wait(0.5);
    EXPECT_TRUE(IsNoticeUp());
    EXPECT_EQ(doneCount, 0);

    server->Answer("/", "");
    game.Tap("BTN_TryAgain");
    ASSERT_TRUE(WaitForAnswer(game, [] { return !IsNoticeUp(); }));
    EXPECT_FALSE(IsSpinning());
    EXPECT_EQ(doneCount, 1);
    // The first check, the failed retry and the good one make three, so the dropped check sent
    // nothing.
    EXPECT_EQ(server->Requests().size(), 3u);
  });
}

TEST_F(OnlineCheckerTest, TheNoticeFitsInEveryLanguage) {
  PlayInEveryLanguageAndSize([this](Driver& game) {
    Check();
    ASSERT_TRUE(WaitForAnswer(game, IsNoticeUp));
    game.Wait(0.5);
    ExpectTextsFit("OfflineNotiView");
  });
}

}  // namespace
