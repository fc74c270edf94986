/*
 * Keeps the boss table and the player's record against each boss. Load must come first, since the
 * lookups read the list it fills and the records it loads. Records are found by boss id, created
 * at the first result and written to the local save after each one. GetStartHP turns a record into
 * the health for the next fight.
 */
#include "bossraid/BossRaidManager.h"

#include "app/save/FileSaveUtil.h"
#include "app/statics/CampaignRows.h"
#include "battle/flow/BattleManager.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "foundation/ui/SimpleLoading.h"

using namespace Engine;
using Korvel::Core::FileSaveUtil;
using Korvel::Statics::DataBase;
using KorvelAssets::Loading::SimpleLoading;

namespace Quorbit::Lobby::UI::BossRaid {
namespace {

constexpr std::string_view FILE_NAME = "UserData_BossRaid";
constexpr float BLIND_FADE_TIME = 0.5f;

// Requires a list whose records have a numeric id and remaining health. An empty list passes, and
// a missing kill count does not spoil the file.
bool IsSoundSave(const Node& file) {
  const Node& records = file["bossFightDatas"];
  return records.IsList() && std::all_of(records.begin(), records.end(), [](const Node& record) {
           return record["id"].IsNumber() && record["remainHP"].IsNumber();
         });
}

template <class Value>
const Boss* FindBoss(const std::vector<const Boss*>& bosses, auto column, const Value& value,
                     std::string_view complaint) {
  // The first match wins. The complaint is a format string that receives the value sought.
  const auto found = std::ranges::find(bosses, value, column);
  if (found != bosses.end()) return *found;
  Log::Error(fmt::runtime(complaint), value);
  return nullptr;
}

}  // namespace

float HealthRate(int health, int maximum) {
  // A maximum of 0 gives an empty bar instead of a division by zero.
  return maximum > 0 ? Clamp01(static_cast<float>(health) / static_cast<float>(maximum)) : 0;
}

void BossRaidManager::BossFightData::Describe(Fields<BossFightData>& field) {
  ENGINE_FIELDS(field, id, remainHP, killCount);
}

void BossRaidManager::UserData_BossRaid::Describe(Fields<UserData_BossRaid>& field) {
  ENGINE_FIELDS(field, bossFightDatas);
}

BossRaidManager::UserData_BossRaid BossRaidManager::UserData_BossRaid::LoadFromLocal() {
  UserData_BossRaid data;
  if (const Node file = FileSaveUtil::LoadJson(FILE_NAME, IsSoundSave); file.IsNull()) {
    // With no usable file, an empty save is written straight away.
    data.SaveToLocal();
  } else {
    FromNode(file, data);
  }
  return data;
}

void BossRaidManager::UserData_BossRaid::SaveToLocal() const { FileSaveUtil::SaveJson(FILE_NAME, ToNode(*this)); }

BossRaidManager& BossRaidManager::Shared() {
  static BossRaidManager instance;
  return instance;
}

void BossRaidManager::Load() {
  // Repeated calls keep the records and a filled boss list.
  if (!_data) _data = UserData_BossRaid::LoadFromLocal();
  if (!_bossStaticData.empty()) return;
  _bossStaticData = DataBase::GetValues<Boss>();
  // Bosses without a stage to appear in are left out, so the lookups below report them as not
  // found.
  std::erase_if(_bossStaticData, [](const Boss* boss) { return boss->appear_stage == Boss::NONE; });
}

const Boss* BossRaidManager::GetBossData(int id) const {
  return FindBoss(_bossStaticData, &Boss::id, id, "찾는 id의 보스가 없습니다. : {0}");
}

const Boss* BossRaidManager::GetBossData(const std::string& name) const {
  return FindBoss(_bossStaticData, &Boss::name, name, "찾는 name의 보스가 없습니다. : {0}");
}

const Boss* BossRaidManager::GetBossDataByStageNum(int stageNum) const {
  return FindBoss(_bossStaticData, &Boss::stageNum, stageNum, "찾는 stageNum의 보스가 없습니다. : {0}");
}

BossRaidManager::BossFightData* BossRaidManager::GetBossFightData(int id) {
  // The result points into the record list, so adding a record may invalidate it.
  const auto found = std::ranges::find(_data->bossFightDatas, id, &BossFightData::id);
  return found == _data->bossFightDatas.end() ? nullptr : &*found;
}

std::optional<BossRaidManager::BossFightInfo> BossRaidManager::TryGetBossFightInfo(int id) {
  const BossFightData* record = GetBossFightData(id);
  return record ? std::optional(*record) : std::nullopt;
}

int BossRaidManager::GetStartHP(const Boss& boss) {
  const auto saved = TryGetBossFightInfo(boss.id);
  const int maximum = boss.HP_ABTest();
  // A saved 1500 against a maximum of 1200 starts at 1200, a saved 0 starts at 1, and no record
  // means full health.
  return std::max(1, saved ? std::min(saved->remainHP, maximum) : maximum);
}

void BossRaidManager::SaveBossRaidResult(int id, int remainHP) {
  BossFightData* record = GetBossFightData(id);
  if (!record) record = &_data->bossFightDatas.emplace_back(BossFightData{.id = id});
  record->remainHP = remainHP;
  // A kill is counted and the health refilled in the record, so the next fight starts with a full
  // bar. Other results keep the damage done.
  if (remainHP == 0) {
    record->killCount = SaturatingAdd(record->killCount, 1);
    if (const Boss* boss = GetBossData(id)) record->remainHP = boss->HP_ABTest();
  }
  _data->SaveToLocal();
}

void BossRaidManager::StartBossBattle(int stageNum) const {
  const Boss* boss = GetBossDataByStageNum(stageNum);
  // An unknown stage has been logged by the lookup, and no loading screen appears.
  if (!boss) return;
  SimpleLoading::Instance().ShowFullScreen(BLIND_FADE_TIME, [boss] {
    // Checked inside the callback, because what counts is whether a battle exists when it runs,
    // not when the screen was requested.
    if (BattleManager::Exists()) Battle().RestartBattle_ToBossBattle(boss->name, boss->stageNum);
  });
}

}  // namespace Quorbit::Lobby::UI::BossRaid
