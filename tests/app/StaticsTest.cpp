/*
 * Feeds small JSON tables to the parser and checks the rows and lookups that come out, and loads,
 * times and checks the tables that ship with the game. A table arrives in one of three ways:
 * parsed directly from text, defined as a resource that the versions index points to, or fetched
 * from a loopback server. The rows land in the shared DataBase, so the order of the calls within a
 * test matters.
 */
#include <algorithm>
#include <climits>
#include <limits>

#include <gmock/gmock.h>

#include "app/startup/Loader.h"
#include "app/statics/CampaignRows.h"
#include "app/statics/Helper.h"
#include "app/statics/ItemRows.h"
#include "app/statics/RemoteConfig.h"
#include "app/statics/TableCheck.h"
#include "engine/host/Stopwatch.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace Engine;
using namespace Korvel::Statics;
using namespace testing;

namespace {

class StaticsTest : public EngineTest {
 protected:
  static void Parse(std::string_view name, std::string_view json) { Parser().ParseStatic(name, json); }
  // Defines a resource under the path of a shipped table. The name includes the version, as in
  // "Stage_0", except for the index itself.
  static void Ship(std::string_view name, std::string json) {
    Resources::Define(fmt::format("text/statics/{}", name), std::move(json), ".json");
  }
};

TEST_F(StaticsTest, RowsAreIndexedAsTheHeaderSaysAndALaterOneTakesAnEarlierOnesPlace) {
  // The first row is the header. Of the rest, the number 7, the fractional, zero and negative ids
  // and the empty row are dropped, while the text "2" counts as an id. The second row with id 5
  // takes the first one's place, so the order stays 5, 2. The unreadable "x" becomes 0, and "b"
  // finds nothing because the header has no key column.
  Parse("Stage", R"([{"id": 0}, {"id": 5, "recommend_lv": 1}, 7, {"id": "2", "key": "b", "recommend_lv": "x"},
                     {"id": 7.5}, {"id": 0}, {"id": -1}, {}, {"id": 5, "recommend_lv": 9}])");
  EXPECT_THAT(DataBase::GetIds<Stage>(), ElementsAre(5, 2));
  EXPECT_THAT(DataBase::GetValues<Stage>(),
              ElementsAre(Field(&Stage::recommend_lv, 9), Field(&Stage::recommend_lv, 0)));
  EXPECT_EQ(DataBase::Get<Stage>("b"), nullptr);

  // This header does have a key, so a row is found by key as well as by id. The price shows that
  // thousands separators are read and that a value may exceed 32 bits.
  Parse("Upgrade", R"([{"id": 0, "key": ""}, {"id": 1, "key": "first", "cost": "5,000,000,000"}])");
  EXPECT_EQ(DataBase::Get<Upgrade>("first"), DataBase::Get<Upgrade>(1));
  EXPECT_EQ(DataBase::Get<Upgrade>(1)->Price(), 5'000'000'000);

  // An empty array, a lone header, an object and broken JSON are no tables. Each costs one error
  // and leaves the two stages read before in place.
  for (const char* noTable : {"[]", R"([{"id": 0}])", R"({"a": 1, "b": 2})", "[{"}) Parse("Stage", noTable);
  EXPECT_THAT(TakeErrors(), ElementsAre("!!!", "!!!", "!!!", "!!!"));
  EXPECT_EQ(DataBase::GetCount<Stage>(), 2);
}

TEST_F(StaticsTest, OnlyAMissingIndexFailsTheLoad) {
  // The index has to be an object of names and versions, so this array fails the whole load.
  Ship("versions", "[]");
  LoadTables();
  EXPECT_FALSE(DataBase::Initialized());

  // "soon" is no number and counts as version 0, so Stage_0 is read. Boss 99 has no file and
  // leaves no rows, and neither that nor the unknown Weather fails the load. The text "1" counts
  // as the number 1.
  Ship("versions", R"({"Stage": "soon", "Boss": 99, "Upgrade": "1", "Weather": 1})");
  Ship("Stage_0", R"([{"id": 0}, {"id": 77}])");
  Ship("Weather_1", "unread");
  LoadTables();
  EXPECT_TRUE(DataBase::Initialized());
  EXPECT_THAT(DataBase::GetIds<Stage>(), ElementsAre(77));
  EXPECT_EQ(DataBase::GetCount<Boss>(), 0);
  EXPECT_GE(DataBase::GetCount<Upgrade>(), 100);
}

TEST_F(StaticsTest, TheShippedTablesLoadWithinTwentyMilliseconds) {
  // The best of three, so that a busy machine taking the core away once does not count as slow tables.
  std::optional<bool> isLoaded;
  double milliseconds = std::numeric_limits<double>::max();
  for (int attempt = 0; attempt < 3; ++attempt) {
    const Stopwatch loading;
    Helper::Init(std::make_unique<Parser>());
    // No frames are run here, so the callback has to come without them; an empty optional would
    // mean that it never came.
    Helper::Load([&isLoaded](bool isSuccess) { isLoaded = isSuccess; });
    milliseconds = std::min(milliseconds, loading.Milliseconds());
  }

  EXPECT_EQ(isLoaded, true);
  EXPECT_EQ(Node::ParseJson(Helper::staticVersions())->Size(), 13);
  EXPECT_GT(DataBase::GetCount<Stage>(), 0);
#ifndef __SANITIZE_ADDRESS__  // The sanitizers' checks make every step several times slower.
  EXPECT_LT(milliseconds, 20);
#else
  (void)milliseconds;
#endif
}

TEST_F(StaticsTest, TheBossesComeRoundAgainWithRisingNumbers) {
  // Without a boss table the number is 0.
  EXPECT_EQ(Boss::GetStageNum(12, 5), 0);
  Parse("Boss", R"([{"id": 0}, {"id": 1, "appear_stage": 15, "stageNum": 3}, {"id": 2, "appear_stage": -1},
                    {"id": 3, "appear_stage": 5, "stageNum": 1}, {"id": 4, "appear_stage": 10, "stageNum": 2}])");
  // The last boss appears at stage 15, and 5 stages more start the next round at 20. A finished
  // round adds the last boss's 3 to the number: stage 20 lies before the first boss and gives -1 +
  // 3 = 2, stage 25 gives 1 + 3 = 4. The row with stage -1 takes no part.
  const std::pair<int, int> numberByStage[] = {{4, -1}, {5, 1}, {12, 2}, {19, 3}, {20, 2}, {25, 4}};
  for (const auto& [stage, number] : numberByStage) EXPECT_EQ(Boss::GetStageNum(stage, 5), number) << stage;

  EXPECT_EQ(Boss::GetStageNum(12, -14), 0);  // A cycle of no length.
  // Neither extreme may wrap round. With the largest gap the second round is never reached and the
  // 3 stands; with a very short one the number outgrows an int and is held at INT_MAX.
  EXPECT_EQ(Boss::GetStageNum(INT_MAX, INT_MAX), 3);
  EXPECT_EQ(Boss::GetStageNum(INT_MAX, -13), INT_MAX);
}

TEST_F(StaticsTest, ShopRowsAreFiledByTabAndByItemAndFindTheirItems) {
  using enum EShopMainCategory;
  Parse("CharacterWeapon", R"([{"id": 0}, {"id": 4, "name": "Spear", "resource_path_left": "L"}])");
  Parse("ShopCostGroup", R"([{"id": 0}, {"id": 2, "cost": 500}])");
  Parse("ShopItem", R"([{},
    {"id": 1, "main_category": 2, "sub_category": 1, "item_id": 4, "cost_type": 99},
    {"id": 2, "main_category": 2, "sub_category": 1, "item_id": 4, "cost_type": 2, "cost": 2},
    {"id": 3, "main_category": 7, "sub_category": 1, "item_id": 4, "cost_type": 5}])");

  // Both rows of category 2 are listed in table order, while the lookup by item keeps the later
  // one. Its cost of 2 is the id of a cost group, and that group's row holds the 500.
  const auto& weapons = *ShopItem::GetShopItemList(Weapon, EShopSubCategory::Normal);
  ASSERT_EQ(weapons.size(), 2u);
  EXPECT_EQ(weapons[0]->CostTypeEnum, EShopCostType::ComingSoon);
  EXPECT_EQ(ShopItem::GetShopItemWithItemId(Weapon, 4), weapons[1]);
  EXPECT_EQ(weapons[1]->ItemId(), 4);
  EXPECT_EQ(weapons[1]->ResourcePath(), "L");
  EXPECT_EQ(weapons[1]->ShopCostGroup()->cost, 500);
  EXPECT_EQ(ShopItem::GetShopItemList(Skin, EShopSubCategory::Normal), nullptr);

  // Category 7 and cost type 5 are no known values and become Unknown. The row is still kept, but
  // it finds no item, and asking for its cost group logs an error.
  const ShopItem& stray = *ShopItem::GetShopItemWithItemId(Unknown, 4);
  EXPECT_EQ(stray.CostTypeEnum, EShopCostType::Unknown);
  EXPECT_EQ(stray.ItemId(), -1);
  EXPECT_EQ(stray.ItemName(), "");
  EXPECT_EQ(stray.ShopCostGroup(), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[ShopItem.ShopCostGroup] ")));
}

TEST_F(StaticsTest, ARemoteValueThatIsNoFiniteNumberCountsAsZero) {
  Parse("RemoteConfig", R"([{"key": ""}, {"key": "A", "value": "NaN"}, {"key": "B", "value": "Infinity"}])");
  for (const char* key : {"A", "B", "ABSENT"}) EXPECT_EQ(GetRemoteConfigFloat(key), 0) << key;
}

TEST_F(StaticsTest, TheContentCheckNamesTheLineOfARowThatPointsAtNothing) {
  Ship("Boss_1", R"([{"id": "int"},
    {"id": 1, "appear_stage": -1},
    {"id": 2, "appear_stage": 1, "resource": "Prefabs/Nobody", "title": "NO_TITLE"}])");
  CheckTables();
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, Contains("text/statics/Boss_1.json:3: there is no template 'Prefabs/Nobody'"));
  EXPECT_THAT(errors, Contains("text/statics/Boss_1.json:3: there is no locale key 'NO_TITLE'"));
  EXPECT_THAT(errors, Not(Contains(HasSubstr("Boss_1.json:2"))));
}

class StaticsServerTest : public StaticsTest {
 protected:
  /// Whether the load reported success.
  bool LoadFromServer(float seconds) {
    Resources::Define("Korvel/BuildSetting",
                      fmt::format("{{asset: BuildSetting, _code: game, _statics_host: '{}'}}", server.Url()));
    Helper::Init(std::make_unique<Parser>());
    bool isSuccess = false;
    const RoutineHandle load = Object::Create("Host").Add<Korvel::Core::Menu>().StartRoutine(
        Helper::Co_LoadFromServer([&isSuccess](bool result) { isSuccess = result; }));
    // The limit is game time counted in frames, while the sleep gives the server real time to
    // answer. The handle turns false when the routine ends.
    for (int frame = 0; load && frame < seconds * framesPerSecond; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      RunFrames();
    }
    return isSuccess;
  }

  LoopbackServer server;
};

TEST_F(StaticsServerTest, OnlyNewerTablesWithPlainNamesAreFetched) {
  // Stage 2 is newer than the shipped table and is fetched, Upgrade 1 is not, and the name with
  // slashes is refused with an error. Together with the index that makes two requests.
  const std::string versions = R"({"Stage":2,"../../admin":1,"Upgrade":1})";
  server.Answer("/statics/game/versions.json", versions);
  server.Answer("/statics/game/Stage/data.json", R"([{"id": 0}, {"id": 77}])");
  EXPECT_TRUE(LoadFromServer(100));

  EXPECT_THAT(DataBase::GetIds<Stage>(), ElementsAre(77));
  EXPECT_GE(DataBase::GetCount<Upgrade>(), 100);
  EXPECT_THAT(server.Requests(), SizeIs(2));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no identifier")));
  EXPECT_EQ(dataFolder.Read("versions.txt"), versions);
}

TEST_F(StaticsServerTest, ASilentServerLeavesTheShippedTablesAfterFifteenSeconds) {
  server.NeverAnswer("/statics/game/versions.json");
  // Giving up on the server still counts as success, because the shipped tables are there. The
  // extra half second leaves room to finish after the limit.
  EXPECT_TRUE(LoadFromServer(15.5f));
  EXPECT_NE(DataBase::Get<Boss>(1), nullptr);
}

}  // namespace
