/*
 * Tests the managers behind the gold key deals, the silhouettes that fill up and the trial items,
 * asking them directly instead of playing through the screens. Saved JSON and preferences are
 * seeded before the launch, the managers are questioned inside the script, and the files are read
 * after it. Much of the seeded data is odd on purpose: wrong types, duplicates, extreme numbers or
 * broken text.
 */
#include <climits>

#include "RewardsTest.h"
#include "app/save/User.h"
#include "app/statics/RemoteConfig.h"
#include "engine/storage/Prefs.h"
#include "foundation/util/Encoding.h"
#include "rewards/GoldKeyManager.h"
#include "rewards/ShadowRewardManager.h"
#include "rewards/TrialRewardManager.h"

using namespace Engine;
using namespace Korvel::Statics;
using namespace testing;
using Korvel::Core::User;
using Korvel::Util::EncodeToBase64;
using Quorbit::GoldKeyReward::GoldKeyManager;
using Quorbit::ShadowReward::ShadowRewardManager;
using Quorbit::TrialReward::TrialRewardManager;

namespace {

/// Without a lobby, which would ask the managers questions of its own.
class ManagersTest : public RewardsTest {
 protected:
  ManagersTest() { AddContent("Scenes/GameScene.yaml", "children: []"); }

  // Changes a row of the loaded table, so it belongs inside a script, and the row must exist.
  static void Configure(std::string_view key, std::string value) {
    DataBase::Edit<RemoteConfig>(key)->value = std::move(value);
  }
  // Release drops the old deal and Init makes a new one. What the manager remembers about earlier
  // prizes carries over, which is why deals in a row can take turns.
  static GoldKeyManager& Deal() {
    GoldKeyManager::Instance().Release();
    GoldKeyManager::Instance().Init();
    return GoldKeyManager::Instance();
  }
  /// The weapons that so many deals in a row put up; 0 for tickets.
  static std::vector<int> DealPrizes(int count) {
    std::vector<int> prizes;
    while (count-- > 0) {
      const ShopItem* weapon = Deal().BestPrize()->Weapon;
      prizes.push_back(weapon ? weapon->item_id : 0);
    }
    return prizes;
  }
  static ShadowRewardManager& Silhouettes() { return ShadowRewardManager::Instance(); }
  static ShadowRewardManager::ShadowRewardInfo Current() {
    // There must be a current silhouette, since value() throws on an empty optional.
    return Silhouettes().TryGetCurrentShadowRewardInfo().value();
  }
  static TrialRewardManager& Trials() { return TrialRewardManager::Instance(); }
  /// The id of the shop row; 0 for none.
  static int TrialOf(int stage) {
    const ShopItem* item = Trials().TryGetSelectedReward(stage);
    return item ? item->id : 0;
  }
};

TEST_F(ManagersTest, ADealHasThreeTiersOfCoinsAndKeepsItsPrizeFromTheFirstKeys) {
  PlayLoaded([this](Driver&) {
    // Asked before Init, the manager gives nothing and logs the first of the two errors checked at
    // the end.
    EXPECT_FALSE(GoldKeyManager::Instance().GetRewardInfo(0));
    std::set<int> prizePlaces;
    // The bases match 30 times the square root of the stage, cut to a whole number: stage 2 gives
    // 42 and stage 100 gives 300. A negative stage gives 0.
    for (const auto& [stage, base] : {std::pair(1, 30), {2, 42}, {100, 300}, {-7, 0}, {INT_MAX, 1390228}}) {
      User::SetStage(stage);
      for (int round = 0; round < 20; ++round) {
        const GoldKeyManager& deal = Deal();
        std::vector<int> extras;
        for (int i = 0; i < 9; ++i) {
          const auto reward = deal.GetRewardInfo(i).value();
          if (reward.TypeEnum == GoldKeyManager::ERewardType::Coin) extras.push_back(reward.Amount - base);
          if (reward.Weapon) prizePlaces.insert(i);
        }
        // Eight of the nine places hold coins, and the ninth holds the prize.
        ASSERT_THAT(extras, UnorderedElementsAre(0, 0, 0, 10, 10, 10, 20, 20)) << "stage " << stage;
      }
    }
    // In a hundred deals the weapon has been at each of these places, and never at the first three
    // or the last.
    EXPECT_THAT(prizePlaces, ElementsAre(3, 4, 5, 6, 7));
    EXPECT_FALSE(Deal().GetRewardInfo(9));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("초기화"), HasSubstr("index: 9")));
  });
}

TEST_F(ManagersTest, PrizesTakeTurnsAvoidRepeatsAndEndInTickets) {
  SeedPrefs({{"gkm_ccwci", 77}});
  PlayLoaded([](Driver&) {
    // Every third deal draws from one group, here 13 and 14, and the deals between them alternate
    // 2 and 3.
    EXPECT_THAT(DealPrizes(6), ElementsAre(13, 2, 3, 14, 2, 3));

    // Leaves 5 and 15 as the only weapons not yet owned.
    for (int id = 2; id <= 14; ++id) {
      if (id != 5) Purchases().GiveItem(Weapon, id);
    }
    EXPECT_THAT(DealPrizes(4), ElementsAre(15, 5, 15, 15));
    Purchases().GiveItem(Weapon, 15);
    // With one weapon left, it is repeated rather than replaced by tickets.
    EXPECT_THAT(DealPrizes(3), Each(5));
    Purchases().GiveItem(Weapon, 5);
    EXPECT_THAT(DealPrizes(3), Each(0));
  });
  const Node prefs = ReadPrefs();
  EXPECT_EQ(prefs["gkm_clsnwi"].ToInt(), -1);
  EXPECT_EQ(prefs["gkm_clsswi"].ToInt(), -1);
  EXPECT_EQ(prefs["gkm_ccwci"].ToInt(), 1);
}

TEST_F(ManagersTest, ASilhouetteStopsAtFullAndTheNextIsSavedWithIt) {
  // Null, a bare number and the unknown id 99 are passed over. Of the two entries for id 1 the 90
  // counts, not the later 5.
  SeedJson("shadow_reward", R"({"rds": [null, 7, {"i": 99}, {"i": 1, "v": 90, "m": "100"}, {"i": "1", "v": "5"}]})");
  PlayLoaded([](Driver&) {
    // A copy from before the increase. The later calls pass it again and are refused, although it
    // still says 90.
    const auto first = Current();
    MockFunction<void(bool, const ShadowRewardManager::ShadowRewardInfo&)> done;
    InSequence inOrder;
    EXPECT_CALL(done, Call(true, FieldsAre(Skin, 1, 16, 100, 100)));
    EXPECT_CALL(done, Call(false, FieldsAre(Unknown, 0, 0, 0, 0))).Times(2);
    Silhouettes().TryIncreaseValue(first, done.AsStdFunction());
    Silhouettes().TryIncreaseValue(first, done.AsStdFunction());
    Silhouettes().TryMoreValue(first, done.AsStdFunction());
    EXPECT_EQ(Silhouettes().TryGetShadowRewardInfo(Weapon, 16).value().MaxValue, 125);
    EXPECT_FALSE(Silhouettes().TryGetShadowRewardInfo(Skin, 17));
  });
  // The full silhouette and the next one at 0 of 125 are saved together. Numbers are written as
  // strings, whichever way they were read.
  EXPECT_EQ(dataFolder.Read(EncodeToBase64("shadow_reward")),
            EncodeToBase64(R"({"rds":[{"i":"1","v":"100","m":"100","u":"0"},{"i":"2","v":"0","m":"125","u":"0"}]})"));
}

TEST_F(ManagersTest, AVideoFillsItsShareOrWhatIsLeft) {
  SeedJson("shadow_reward", R"({"rds": [{"i": 1, "v": 85, "m": 100}]})");
  PlayLoaded([](Driver& game) {
    // A video adds 10, so 85 becomes 95. The next one would lead to 105 and adds the missing 5
    // instead, and the events report both amounts.
    for (const int expected : {95, 100}) {
      std::optional<int> value;
      Silhouettes().TryMoreValue(Current(), [&value](bool, const auto& info) { value = info.Value; });
      game.WaitFor([&value] { return value.has_value(); });
      EXPECT_EQ(value, expected);
      game.Wait(3);
    }
  });
  EXPECT_THAT(dataFolder.Read("events.jsonl"),
              AllOf(HasSubstr("shadow_reward_plus10"), HasSubstr("shadow_reward_plus5")));
}

TEST_F(ManagersTest, WildSilhouetteNumbersStillFillUpAndEnd) {
  // The rows stand in reverse, so the turns must follow the order column. Row 3 has a maximum of 0
  // and never gets a turn.
  AddContent("text/statics/ShadowRewardOrder_1.json", R"([{"id": "int"},
      {"id": 4, "item_id": 17, "item_type": 2, "max_value": 50, "order": 4},
      {"id": 3, "item_id": 17, "item_type": 1, "max_value": 0, "order": 3},
      {"id": 2, "item_id": 16, "item_type": 2, "max_value": 50, "order": 2},
      {"id": 1, "item_id": 16, "item_type": 1, "max_value": 50, "order": 1}])");
  SeedJson("shadow_reward", R"({"rds": [{"i": 2, "v": 2147483647, "m": 50, "u": []}, {"i": 1, "v": 5, "m": "x"}]})");
  PlayLoaded([](Driver&) {
    std::vector<int> turns;
    // The limit of ten turns makes a silhouette that never fills fail the test instead of hanging
    // it.
    while (Silhouettes().HasAnyShadowReward() && turns.size() < 10) {
      // Must hold even for a stored value of INT_MAX against a maximum of 50.
      EXPECT_THAT(Current().Fraction(), AllOf(Ge(0), Le(1)));
      turns.push_back(Current().OrderDataId);
      Silhouettes().TryIncreaseValue(Current(), {});
    }
    EXPECT_THAT(turns, ElementsAre(1, 2, 4, 4));
  });
}

TEST_F(ManagersTest, DamagedFilesAreKeptAsideAndTheFeaturesStartEmpty) {
  const std::string files[] = {EncodeToBase64("shadow_reward"), EncodeToBase64("trm_soiws")};
  // The text is cut off, has a list at its root, or has fields of the wrong type.
  for (const char* json : {R"({"rds":[{"i":"1","v)", "[1]", R"({"rds": 3, "i": {}})"}) {
    for (const std::string& file : files) dataFolder.Write(file, EncodeToBase64(json));
    // The position in the trial order is kept in the preferences, so it is reset to make each
    // round start from the first item.
    SeedPrefs({{"trm_k_loi", 0}});
    PlayLoaded([](Driver&) {
      EXPECT_THAT(Current(), FieldsAre(Skin, 1, 16, 0, 100));
      Silhouettes().TryIncreaseValue(Current(), {});
      EXPECT_EQ(TrialOf(3), 113);
    });
    for (const std::string& file : files) {
      EXPECT_EQ(dataFolder.Read(file + ".damaged"), EncodeToBase64(json));
      // Removed so that the next round cannot pass on an old copy.
      std::remove(dataFolder.PathOf(file + ".damaged").c_str());
    }
  }
}

TEST_F(ManagersTest, TrialStagesComeAtTheIntervalBothWaysFromTheStart) {
  struct Case {
    int start, interval, stage;
    std::optional<EShopMainCategory> category;
  };
  PlayLoaded([](Driver&) {
    // Trial stages alternate between skin and weapon, counted from the start: with start 5 and
    // interval 2, stage 3 is a weapon and stage 1 a skin again. An interval of 0 gives none. The
    // last two cases lie 2147483648 stages away from their start, one more than an int can hold.
    for (const Case& c : std::initializer_list<Case>{{5, 5, 5, Skin},
                                                     {5, 5, 10, Weapon},
                                                     {5, 5, 3, {}},
                                                     {5, 2, 3, Weapon},
                                                     {5, 2, 1, Skin},
                                                     {5, 0, 5, {}},
                                                     {0, -1, INT_MIN, Skin},
                                                     {-1, 2, INT_MAX, Skin}}) {
      Configure("IR_START_STAGE", std::to_string(c.start));
      Configure("IR_STAGE_INTERVAL", std::to_string(c.interval));
      EXPECT_EQ(Trials().RewardStageCategory(c.stage), c.category) << c.start << ' ' << c.interval << ' ' << c.stage;
    }
  });
}

TEST_F(ManagersTest, AStageKeepsItsTrialItemUntilItIsOwnedAndTheSearchDoesNotWrap) {
  PlayLoaded([](Driver&) {
    // Stage 4 is no trial stage and gives nothing. Stage 7 is asked twice and must keep its first
    // item.
    EXPECT_THAT((std::vector{TrialOf(7), TrialOf(4), TrialOf(3), TrialOf(7)}), ElementsAre(113, 0, 213, 113));
  });
  // The file holds the stage and the item's place in the order, not its shop id: place 0 is 113
  // and place 1 is 213. Stage 4 leaves no entry.
  EXPECT_EQ(dataFolder.Read(EncodeToBase64("trm_soiws")),
            EncodeToBase64(R"({"i":[{"k":"7","v":"0"},{"k":"3","v":"1"}]})"));

  PlayLoaded([](Driver&) {
    EXPECT_EQ(TrialOf(3), 213);
    Purchases().GiveItem(Weapon, 13);
    // The weapon at place 1 is owned now, so the stage moves on to place 2.
    EXPECT_EQ(TrialOf(3), 114);

    Trials().SetLastOrderIndex(5);
    EXPECT_EQ(TrialOf(11), 215);
    // After the last place the stored position goes back to 0 for the next stage.
    EXPECT_EQ(Prefs::GetInt("trm_k_loi", -1), 0);
    Purchases().GiveItem(Weapon, 15);
    // Earlier items are still free, but the search from place 5 goes forward and finds nothing.
    EXPECT_EQ(TrialOf(11), 0);
  });
}

TEST_F(ManagersTest, OddTrialRowsAreReadAsFarAsTheyGo) {
  // Stage 3 appears twice and the later row counts: place 2 is 114, while place 1 would be 213.
  // Place 999 lies past the end and gives nothing, and -4 is read as the first place, 113.
  SeedJson("trm_soiws", R"({"i": [{"k": 3, "v": 1}, {"k": "3", "v": "2"}, {"k": 7, "v": 999}, {"k": 11, "v": -4},
                                  null, {"k": 15, "v": 5}]})");
  PlayLoaded([](Driver&) {
    EXPECT_THAT((std::vector{TrialOf(3), TrialOf(7), TrialOf(11), TrialOf(15)}), ElementsAre(114, 0, 113, 213));
  });
}

TEST_F(ManagersTest, TheRandomChoiceOffersVideoItemsAndThenFullSilhouettes) {
  SeedJson("shadow_reward", R"({"rds": [{"i": 1, "v": 9, "m": 9}, {"i": 3, "v": 1, "m": 9}]})");
  PlayLoaded([](Driver&) {
    Purchases().GiveItem(Skin, 14);
    std::vector<int> offered;
    for (const ShopItem* item : Trials().GetAvailableRewards(Skin)) offered.push_back(item->item_id);
    // Skin 14 is missing because it is owned. Skin 16 comes last, through silhouette 1, which is
    // full at 9 of 9.
    EXPECT_THAT(offered, ElementsAre(13, 15, 16));
    EXPECT_TRUE(Trials().SelectReward(Skin));
    // A second choice is refused after the first has been made.
    EXPECT_FALSE(Trials().SelectReward(Skin));
  });
}

}  // namespace
