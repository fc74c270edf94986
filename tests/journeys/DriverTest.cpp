// The driver itself, and its program's command line, on a scene of two buttons.
#include <filesystem>

#include <gmock/gmock.h>

#include "app/save/User.h"
#include "engine/core/Time.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Object.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "playtest/Commands.h"
#include "sdk/local/AdPlaceholders.h"
#include "support/game/GameTest.h"

using namespace Engine;
using Playtest::AdViewer;
using Playtest::Execute;
using Sdk::Local::AdCard;
using testing::HasSubstr;

namespace {

// The canvas draws later siblings over earlier ones, so Blind, which shares BTN_Covered's position
// and blocks, takes the taps meant for it. BTN_Free lies elsewhere and stays reachable.
constexpr std::string_view SCENE = R"(
children:
  - {name: Camera, Camera: {background: "#0000FF"}}
  - name: UI
    Canvas: {}
    children:
      - {name: BTN_Free, Rect: {position: [0, 320], size: [240, 120]}, Image: {color: "#FF0000"}, Toggle: {}}
      - {name: BTN_Covered, Rect: {position: [0, -320]}, Toggle: {}}
      - {name: Blind, Rect: {position: [0, -320], size: 300}, Image: {blocks: true}}
)";

// The constructor registers the scene as content and makes it the start scene, so every Play in
// these tests opens on the two buttons unless a test changes the options first.
class DriverTest : public GameTest {
 protected:
  DriverTest() {
    AddContent("Scenes/Buttons.yaml", SCENE);
    options.scene = "Buttons";
  }

  // Nothing is checked on the way: the name must belong to an object in the world that has a
  // Toggle, or this dereferences null.
  static bool IsOn(std::string_view name) { return Object::World().FindDescendant(name)->Get<Toggle>()->IsOn(); }

  /// The exit code of `playtest`, and all that it wrote.
  std::pair<int, std::string> RunProgram(const std::string& arguments, std::string_view input = "") {
    // This folder holds the program's input and output and goes away with the function. The return
    // value is built before that, so the output is read in time.
    const TemporaryFolder files;
    files.Write("in", input);
    // Linux gives the running test's own path here, so `playtest` has to be built into the same
    // folder as the tests.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
    // The arguments stand unquoted so that the shell splits them into words, while the paths are
    // in single quotes and so must not contain one. Because `2>&1` comes after the redirection to
    // the file, error messages land in the same output.
    const std::string line = fmt::format("'{}' {} --content '{}' <'{}' >'{}' 2>&1", program.string(), arguments,
                                         options.contentFolders[0], files.PathOf("in"), files.PathOf("out"));
    // The result is a wait status and not an exit code, hence WEXITSTATUS below.
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), files.Read("out")};
  }
};

TEST_F(DriverTest, SeesAndTapsWidgetsAsAPlayerWould) {
  options.windowSize = {1000, 640};
  Play([&](Driver& game) {
    game.Until("widget", "UI/BTN_Free");
    // The rectangle is left, top, width and height in window pixels. At this window size the scene
    // is drawn at half scale: 240 by 120 becomes 120 by 60, and the centre lies at x 500 and y 320
    // - 320 / 2 = 160, which gives 500 - 60 = 440 and 160 - 30 = 130.
    EXPECT_EQ(Execute(game, "ui")["widgets"][0]["rect"].ToJson(), "[440,130,120,60]");
    game.Tap("BTN_Free");
    game.Tap("BTN_Covered");
    EXPECT_TRUE(IsOn("BTN_Free"));
    EXPECT_FALSE(IsOn("BTN_Covered"));
    EXPECT_EQ(game.Find("Toggle")[0]["fields"]["isOn"].ToText(), "true");

    game.Shot(dataFolder.PathOf("shot.png"));
    const Bitmap shot = Bitmap::FromPng(dataFolder.Read("shot.png"));
    // The first point is the middle of BTN_Free, the second the middle of the window, where only
    // the camera's blue background shows. The third lies outside the picture, as the window is
    // wider than the game.
    EXPECT_EQ(shot.At(500, 160), Pixel(255, 0, 0, 255));
    EXPECT_EQ(shot.At(500, 320), Pixel(0, 0, 255, 255));
    EXPECT_NE(shot.At(100, 320), shot.At(500, 320)) << "the bar beside the game";
  });
}

TEST_F(DriverTest, ABadCommandIsAnsweredAndTheGameGoesOn) {
  // Each command line is paired with a part of the error it must give. They cover unknown names,
  // missing, surplus, negative and huge numbers, a wait that runs out and a file that cannot be
  // written.
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "unknown command"},
      {"wait", "usage: wait"},
      {"wait -1", "usage: wait"},
      {"wait 1 2", "usage: wait"},
      {"press 1e99 0", "usage: press"},
      {"ads maybe", "usage: ads"},
      {"autoplay steer=badly", "usage: autoplay"},
      {"autoplay until=BATTLE", "usage: autoplay"},
      {"key Any", "no key"},
      {"tap Free", "no widget"},
      {"find Nothing", "no component"},
      {"until colour=red", "no 'colour'"},
      {"until scene=Shop 0.5", "did not come"},
      {"shot /no/such/folder.png", "cannot write"},
  };
  // All the lines go to one running game, so each answer also shows that the bad command before it
  // did no lasting harm.
  Play([&](Driver& game) {
    for (const auto& [line, error] : cases) {
      const Node answer = Execute(game, line);
      EXPECT_EQ(answer["ok"].ToText(), "false") << line;
      EXPECT_THAT(answer["error"].ToText(), HasSubstr(error));
    }
    // The leading space and the trailing carriage return must not matter. The time is 0.5 because
    // of all the lines above only `until scene=Shop 0.5` let the game run, and this condition
    // already holds.
    EXPECT_NEAR(Execute(game, " until scene=Buttons\r")["time"].Double(), 0.5, 1e-9);
  });
}

TEST_F(DriverTest, TheViewerWatchesOrSkipsAnAd) {
  Play([](Driver& game) {
    for (const AdViewer::Mode mode : {AdViewer::Mode::earn, AdViewer::Mode::skip}) {
      // Empty until the callback comes, so an ad that never reports back equals neither true nor
      // false and fails the check below.
      std::optional<bool> isEarned;
      game.SetAds(mode);
      ASSERT_TRUE(AdCard::Open(AdCard::Kind::Rewarded, [&](bool earned) { isEarned = earned; }));
      // One second more than the reward needs, so that an ad that is watched has run to its end.
      // The callback writes to a local of this round, so it has to come within the round.
      game.Wait(AdCard::REWARD_SECONDS + 1);
      EXPECT_EQ(isEarned, mode == AdViewer::Mode::earn);
    }
  });
}

TEST_F(DriverTest, ASecondLaunchFindsWhatTheFirstLeft) {
  SeedUser({{"stage", 7}});
  SeedPrefs({{"launches", 1}});
  // Kept from before the first launch as the base for the clock check in the second.
  const DateTime start = options.now;
  Play([](Driver& game) {
    // The script saves the user record explicitly but not the preferences, and yet both must be
    // found on the disk afterwards: 1 + 1 = 2 launches and stage 7 + 1 = 8.
    Prefs::SetInt("launches", Prefs::GetInt("launches") + 1);
    Korvel::Core::User::SetStage(Korvel::Core::User::Stage() + 1);
    Korvel::Core::User::Save();
    game.Pause(3600);
  });
  Play([&](Driver&) {
    // The frame count begins anew with the second launch, while the clock goes on from the 3600
    // seconds of the pause.
    EXPECT_EQ(Time::Frame(), 0);
    EXPECT_EQ(DateTime::Now(), start.AddHours(1));
  });
  EXPECT_EQ(ReadPrefs()["launches"].ToInt(), 2);
  EXPECT_EQ(ReadSave("UserData")["stage"].ToInt(), 8);
}

TEST_F(DriverTest, TheProgramAnswersEachLineAndRefusesBadStarts) {
  // The trailing space lets further options be appended directly.
  const std::string data = fmt::format("--data-dir '{}' ", dataFolder.Path());
  // Two lines of input give two lines of JSON, and the end of the input ends the program with code
  // 0.
  EXPECT_EQ(RunProgram(data + "--scene Buttons --size 90x160", "wait 1\nkey escape\n"),
            std::pair(0, std::string("{\"ok\":true}\n{\"ok\":true}\n")));
  // The line breaks around the text require the usage to stand on a line of its own.
  EXPECT_THAT(RunProgram("--help").second, HasSubstr("\n  until KEY=VALUE [SECONDS]\n"));

  AddContent("Prefabs/Faulty.yaml", "name: Faulty\nNoSuchComponent: {}");
  AddContent("StageConfig.yaml", "asset: SO_StageConfigData\ntotalWaveCount: 22");
  AddContent("FontManagerSettings.yaml",
             "asset: FontManagerSettings\n_supportedLanguageInfos: [{Language: Thai, Code: xx}]");
  // The three `--check-content` cases run the same command on the same faults and look for a
  // different complaint each, so one check has to report them all and not stop at the first.
  const std::pair<std::string, const char*> cases[] = {
      {"", "--data-dir"},
      {data + "--nonsense", "--nonsense"},
      {data + "--size 0x5", "--size"},
      {data + "--now tomorrow", "--now"},
      {data + "--scene Nowhere", "Nowhere"},
      {"--data-dir /proc/quorbit", "/proc/quorbit"},
      {"--check-content", "Prefabs/Faulty.yaml:2"},
      {"--check-content", "there is no Prefabs/EnemyWave/Wave_21"},
      {"--check-content", "Thai (xx): there is no locale key 'LANGUAGE_xx'"},
  };
  for (const auto& [arguments, complaint] : cases) {
    const auto [code, output] = RunProgram(arguments);
    EXPECT_NE(code, 0) << arguments;
    EXPECT_THAT(output, HasSubstr(complaint));
  }
}

}  // namespace
