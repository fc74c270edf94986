#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/save/User.h"
#include "app/save/UserData.h"
#include "app/statics/CampaignRows.h"
#include "battle/flow/BattleManager.h"
#include "bossraid/BossRaidManager.h"
#include "playtest/Autoplay.h"
#include "support/game/GameTest.h"

/// A player on stage 12, who has reached three bosses. The hero starts at level 10 and never hits critically.
class RaidTest : public GameTest {
 protected:
  using Record = std::array<int, 3>;  // id, health, kills

  static constexpr std::string_view SAVE = "UserData_BossRaid";
  static constexpr int CHEST = 10, REWARD = 500;

  RaidTest() {
    AddContent("Prefabs/EnemyWave/Wave_12.yaml", "from: Prefabs/EnemyWave/Wave_1");
    SeedUser({{"stage", 12}, {"coin", 0}});
    SeedPrefs({{"bs_ticket", 2}, {"UpgradeStartLevel", 10}, {"UpgradeBossCritical", -1}});
  }

  /// Four bosses in place of the shipped ones, each with 1000 health in the short raid.
  void UseSmallBosses(int hp = 2000) {
    std::string table = R"([{"id": "int"})";
    int id = 0;
    for (const char* name : {"Ogre", "Crab", "Bulldog", "Golem"}) {
      ++id;
      table += fmt::format(
          R"(,{{"id": {0}, "stageNum": {0}, "name": "{1}", "appear_stage": {2}, "requirePlayerLevel": {3}, "hp": {4},
          "hp_renewal": 1000, "interRewardGem": {5}, "clearRewardGem": {6}, "title": "BSSTAGE_TITLE_BASE",
          "resource": "Prefabs/Bosses/{1}", "thumbnail_unlocked": "Thumbnails/Bosses/{1}",
          "thumbnail_locked": "Thumbnails/Bosses/{1}_Locked"}})",
          id, name, id * 5 - 4, id * 4, hp, CHEST, REWARD);
    }
    AddContent("text/statics/Boss_1.json", table + R"(,{"id": 5, "stageNum": -1, "appear_stage": -1}])");
  }

  void SeedVariant(int variant) { SeedRemoteConfig({{"AB_BOSS", std::to_string(variant)}}); }

  void SeedRecords(const std::vector<Record>& records) {
    Engine::Node list = Engine::Node::List();
    for (const auto& [id, health, kills] : records) {
      list.Add(Engine::Node::Map({{"id", id}, {"remainHP", health}, {"killCount", kills}}));
    }
    SeedSave(SAVE, Engine::Node::Map({{"bossFightDatas", list}}));
  }

  std::vector<Record> SavedRecords() {
    std::vector<Record> records;
    const Engine::Node file = ReadSave(SAVE);
    for (const Engine::Node& record : file["bossFightDatas"]) {
      records.push_back({record["id"].Int(), record["remainHP"].Int(), record["killCount"].Int()});
    }
    return records;
  }

  static std::string TextOf(std::string_view name) {
    const auto widget = Playtest::FindWidget(name);
    return widget ? widget->text : "(not shown)";
  }

  static void Tap(Driver& game, std::string_view name) {
    game.Tap(name);
    game.Wait(0.4);
  }

  static void OpenMenu(Driver& game) {
    game.Until("loaded", "true");
    game.Wait(1);
    game.Tap("CLS_BossRaid");
    game.Wait(1);
  }

  /// From the menu, through the introduction, to a phase of the raid.
  static void Challenge(Driver& game, std::string_view untilPhase, std::string_view button = "BTN_Challenge") {
    game.Tap(button);
    game.Until("phase", "BS_INTRODUCE");
    Playtest::Autoplay(game, {.untilPhase = std::string(untilPhase)});
  }

  /// Waits until the result has sprung open, but has not begun to count.
  static void AwaitResult(Driver& game, std::string_view button) {
    game.Until("widget", button);
    game.Wait(0.3);
  }
};
