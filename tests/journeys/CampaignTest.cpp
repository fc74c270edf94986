// The shipped game as a new player meets it, by pointer alone: the first stages, the town, every reward screen, a fall,
// the shop, a raid, and the next day's start.
#include <set>

#include <gmock/gmock.h>

#include "app/save/User.h"
#include "app/save/UserData.h"
#include "battle/flow/BattleManager.h"
#include "engine/core/Enum.h"
#include "playtest/Autoplay.h"
#include "support/game/GameTest.h"

using namespace Engine;
using namespace Quorbit;
using Korvel::Core::User;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class CampaignJourney : public GameTest {
 protected:
  /// Notes each screen that comes up, as long as it lives.
  class Witness {
   public:
    std::function<void()> Watcher() {
      return [this] {
        for (const char* screen : SCREENS) {
          if (IsVisible(screen)) seen.insert(screen);
        }
        if (BattleManager::Exists()) seen.emplace(EnumName(Battle().phase));
      };
    }

    std::set<std::string> seen;

   private:
    static constexpr const char* SCREENS[] = {"ResultView",    "GoldKeyView",    "TrialRewardView", "ShadowRewardView",
                                              "ArcadeTopView", "ReviveWaitView", "CLS_Popup"};
  };

  static bool IsVisible(std::string_view name) { return Playtest::IsVisible(name); }
};

/// Drags the hero over the edge of the road.
void FallOff(Playtest::Driver& game) {
  game.Press({270, 600});
  for (const float x : {200.0f, 100.0f, 0.0f}) game.Move({x, 600});
  game.Until("playerPhase", "DEAD", 10);
  game.Release();
}

TEST_F(CampaignJourney, FromAFreshSaveThroughEveryScreenAndBackTheNextDay) {
  Play([](Driver& game) {
    Witness witness;
    game.SetFrameWatcher(witness.Watcher());
    const Node runs = Playtest::Autoplay(game, {.stages = 4, .watchesVideos = true});
    game.SetFrameWatcher(nullptr);
    EXPECT_THAT(runs.ToJson(), Not(HasSubstr(R"("outcome":"fell")")));
    EXPECT_THAT(witness.seen, IsSupersetOf({"ResultView", "GoldKeyView", "TrialRewardView", "ShadowRewardView",
                                            "IDLE_ENTER", "ArcadeTopView"}));
    EXPECT_EQ(User::Stage(), 5);

    // A fall, a revive, another fall, and the stage skipped.
    Playtest::Autoplay(game, {.untilPhase = "RUNNING"});
    game.Wait(1);
    FallOff(game);
    Playtest::Autoplay(game, {.untilPhase = "REVIVE_WAIT", .watchesVideos = true});
    Playtest::Autoplay(game, {.untilPhase = "RUNNING"});
    EXPECT_EQ(BattleManager::DieCountInThisStage(), 1);
    game.Wait(1);
    FallOff(game);
    const Node skipped = Playtest::Autoplay(game, {.watchesVideos = true});
    EXPECT_EQ(skipped[0]["outcome"].ToText(), "fell");
    EXPECT_EQ(User::Stage(), 6);

    // The shop.
    const int skin = User::Skin(), coins = User::Coin();
    game.Wait(2);
    if (IsVisible("AMT_BonusPopup")) game.Tap("AMT_BonusPopup/BTN_NoThanks");  // The next stage has a bonus world.
    game.Wait(1);
    game.Tap("CLS_Skin");
    game.Until("scene", "Shop");
    Playtest::Autoplay(game, {.stages = 0});
    EXPECT_NE(User::Skin(), skin);
    EXPECT_LT(User::Coin(), coins);

    // A raid on the first boss.
    game.Wait(1);
    game.Tap("CLS_BossRaid");
    game.Wait(1);
    game.Tap(Common::UserData::BossTicket() > 0 ? "BTN_Challenge" : "BTN_Challenge_AD");
    game.Until("phase", "BS_INTRODUCE");
    const Node raid = Playtest::Autoplay(game);
    EXPECT_THAT(raid[0]["outcome"].ToText(), testing::AnyOf("won", "beaten"));
  });
  const Node record = ReadSave("UserData");
  const Node raids = ReadSave("UserData_BossRaid");
  EXPECT_EQ(raids["bossFightDatas"].Size(), 1);

  options.now = options.now.AddHours(24);
  Play([&record](Driver& game) {
    game.Until("loaded", "true");
    EXPECT_EQ(User::Stage(), record["stage"].ToInt());
    EXPECT_EQ(User::Skin(), record["skin"].ToInt());
    const Node runs = Playtest::Autoplay(game, {.stages = 2});
    EXPECT_EQ(runs[1]["stage"].ToInt(), record["stage"].ToInt().value_or(0) + 1);
  });
  EXPECT_EQ(ReadSave("UserData_BossRaid").ToJson(), raids.ToJson());
}

}  // namespace
