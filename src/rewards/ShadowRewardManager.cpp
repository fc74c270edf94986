/*
 * Keeps the progress of the silhouettes and decides which one fills next. The table gives the rows
 * in their order; the save file gives the entries already begun, and a new entry is begun only
 * when none of those has room. Growth goes through Fill, which clamps, moves on to the next
 * silhouette when one is full, and saves. Callers hold copies of the progress, so a change finds
 * its entry again by the row's id.
 */
#include "rewards/ShadowRewardManager.h"

#include "app/ads/AdsHelper.h"
#include "app/save/SavedNumbers.h"
#include "app/statics/ItemRows.h"
#include "app/statics/RemoteConfig.h"
#include "shop/PurchaseManager.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::FileSaveUtil;
using KorvelAssets::Common::AdsHelper;
namespace Saved = Korvel::Core::SavedNumbers;

namespace Quorbit::ShadowReward {
namespace {

// Save and LoadRewardDataFromFile share these keys; changing one cuts off the progress stored
// under the old key.
constexpr std::string_view FILE_NAME = "shadow_reward";
constexpr std::string_view JNN_REWARDDATAS = "rds";
constexpr std::string_view JNN_ID = "i";
constexpr std::string_view JNN_VALUE = "v";
constexpr std::string_view JNN_MAXVALUE = "m";
constexpr std::string_view JNN_UNLOCKED = "u";

using Info = ShadowRewardManager::ShadowRewardInfo;

}  // namespace

float Info::Fraction() const {
  // A maximum of 0 counts as full, which also avoids the division.
  return MaxValue > 0 ? Clamp01(static_cast<float>(Value) / static_cast<float>(MaxValue)) : 1;
}

Info ShadowRewardManager::RewardData::Info() const {
  return {OrderData->ItemTypeEnum, OrderData->id, OrderData->item_id, Value, MaxValue};
}

ShadowRewardManager& ShadowRewardManager::Instance() {
  static ShadowRewardManager _instance;
  return _instance;
}

// The refresh comes last: it needs both the rows and the entries, and it replaces a current
// pointer into entries that were just cleared.
void ShadowRewardManager::Load() {
  InitAllOrderDatas();
  LoadRewardDataFromFile();
  RefreshCurrentRewardData();
}

void ShadowRewardManager::InitAllOrderDatas() {
  _allOrderDatas = DataBase::GetValuesToList<ShadowRewardOrder>();
  std::ranges::stable_sort(_allOrderDatas, {}, &ShadowRewardOrder::order);
  _allOrderSetSet.clear();
  // If two rows name the same item, the later one in the order wins.
  for (const ShadowRewardOrder* row : _allOrderDatas) _allOrderSetSet[row->ItemTypeEnum][row->item_id] = row;
}

void ShadowRewardManager::LoadRewardDataFromFile() {
  _rewardDatas.clear();
  _rewardDataSet.clear();
  const Node elements = Saved::LoadList(FILE_NAME, JNN_REWARDDATAS, EnableEncript);
  for (const Node* element : Saved::Records(elements)) {
    const auto read = [element](std::string_view key) { return Saved::Read((*element)[key]); };
    const auto* row = DataBase::Get<ShadowRewardOrder>(read(JNN_ID));
    // A record whose row is not in the table is dropped. The maximum comes from the file, so a
    // change in the table doesn't touch a silhouette already begun.
    if (row) Start({row, read(JNN_VALUE), read(JNN_MAXVALUE), read(JNN_UNLOCKED) == 1});
  }
  std::ranges::stable_sort(_rewardDatas, {}, [](const RewardData* entry) { return entry->OrderData->order; });
}

void ShadowRewardManager::Save() const {
  // With nothing begun, the file is left as it was.
  if (_rewardDatas.empty()) return;
  Node elements = Node::List();
  for (const RewardData* entry : _rewardDatas) {
    elements.Add(Node::Map({{JNN_ID, Saved::Write(entry->OrderData->id)},
                            {JNN_VALUE, Saved::Write(entry->Value)},
                            {JNN_MAXVALUE, Saved::Write(entry->MaxValue)},
                            {JNN_UNLOCKED, Saved::Write(entry->Unlocked ? 1 : 0)}}));
  }
  FileSaveUtil::SaveJson(FILE_NAME, Node::Map({{JNN_REWARDDATAS, elements}}), EnableEncript);
}

// Entries already begun go first; only if all of them are full are new rows started, in order,
// until one has room. A row added early in the table therefore waits for the current one to fill.
// The pointer stays null when everything is full.
void ShadowRewardManager::RefreshCurrentRewardData() {
  const auto unfilled = std::ranges::find_if_not(_rewardDatas, &RewardData::IsOwned);
  _currentRewardData = unfilled == _rewardDatas.end() ? nullptr : *unfilled;
  for (const ShadowRewardOrder* row : _allOrderDatas) {
    if (_currentRewardData) return;
    RewardData* started = Start({.OrderData = row, .MaxValue = row->max_value});
    if (started && !started->IsOwned()) _currentRewardData = started;  // A maximum of 0 is full from the start.
  }
}

ShadowRewardManager::RewardData* ShadowRewardManager::Start(const RewardData& entry) {
  // A map's elements keep their address as others are added, so _rewardDatas may point at them
  // until the next Load clears both.
  const auto [stored, isNew] = _rewardDataSet.try_emplace(entry.OrderData->id, entry);
  return isNew ? _rewardDatas.emplace_back(&stored->second) : nullptr;
}

ShadowRewardManager::RewardData* ShadowRewardManager::Find(int orderDataId) {
  const auto entry = _rewardDataSet.find(orderDataId);
  return entry == _rewardDataSet.end() ? nullptr : &entry->second;
}

std::optional<Info> ShadowRewardManager::TryGetCurrentShadowRewardInfo() const {
  if (!_currentRewardData) return std::nullopt;
  return _currentRewardData->Info();
}

std::optional<Info> ShadowRewardManager::TryGetShadowRewardInfo(EShopMainCategory mainCategory, int itemId) const {
  const auto rows = _allOrderSetSet.find(mainCategory);
  if (rows == _allOrderSetSet.end() || !rows->second.contains(itemId)) return std::nullopt;
  const auto entry = _rewardDataSet.find(rows->second.at(itemId)->id);
  if (entry == _rewardDataSet.end()) return std::nullopt;
  return entry->second.Info();
}

bool ShadowRewardManager::IsFull(const ShopItem& item) const {
  const auto info = TryGetShadowRewardInfo(item.MainCategoryEnum, item.item_id);
  return info && info->IsFull();
}

ShadowRewardManager::RewardData* ShadowRewardManager::FindUnfilled(int orderDataId, const FillCallback& doneCallback) {
  RewardData* entry = Find(orderDataId);
  if (entry && !entry->IsOwned()) return entry;
  if (doneCallback) doneCallback(false, {});
  return nullptr;
}

void ShadowRewardManager::Fill(RewardData& entry, int amount) {
  // IsOwned tests for equality, so Value must not pass the maximum: 4 of 5 plus 2 ends at 5.
  entry.Value = std::min(std::max(SaturatingAdd(entry.Value, amount), 0), entry.MaxValue);
  // Refreshed before the save, so that a silhouette begun here is in the file too.
  if (entry.IsOwned()) RefreshCurrentRewardData();
  Save();
}

void ShadowRewardManager::TryIncreaseValue(Info info, const FillCallback& doneCallback) {
  RewardData* entry = FindUnfilled(info.OrderDataId, doneCallback);
  if (!entry) return;
  Fill(*entry, GetRemoteConfigInt(RemoteConfig::SR_INC_VAL));
  info.Value = entry->Value;
  if (doneCallback) doneCallback(true, info);
}

void ShadowRewardManager::TryMoreValue(Info info, const FillCallback& doneCallback) {
  const RewardData* entry = FindUnfilled(info.OrderDataId, doneCallback);
  if (!entry) return;
  const float share = GetRemoteConfigFloat(RemoteConfig::SR_MORE_PER) * 0.01f;
  // Rounded up, then cut to the room left: 30 percent of 5 is 1.5, which becomes 2, but at 4 of 5
  // the step is 1.
  const int step = std::min(TruncateToInt(std::ceil(share * static_cast<float>(entry->MaxValue))),
                            SaturatingSubtract(entry->MaxValue, entry->Value));

  AdsHelper::ShowRewardedVideo_ShadowReward_MorePercent(step, [=, this](bool isRewarded) mutable {
    // Looked up again by id, because a Load during the video would have destroyed the old entry.
    RewardData* earned = isRewarded ? Find(info.OrderDataId) : nullptr;
    if (earned) {
      Fill(*earned, step);
      info.Value = earned->Value;
    }
    if (doneCallback) doneCallback(earned != nullptr, info);
  });
}

void ShadowRewardManager::TryUnlock(const Info& info, const std::function<void(bool)>& doneCallback) {
  const auto finish = [this, id = info.OrderDataId, doneCallback](bool isBought) {
    if (RewardData* taken = isBought ? Find(id) : nullptr) {
      taken->Unlocked = true;
      Save();
    }
    if (doneCallback) doneCallback(isBought);
  };
  const RewardData* entry = Find(info.OrderDataId);
  // Not begun, not full or already taken: the answer is no, and no purchase is tried.
  if (!entry || !entry->IsOwned() || entry->Unlocked) return finish(false);
  Shop::PurchaseManager::Instance().TryBuyShadowReward(info.ItemTypeEnum, info.ItemId, finish);
}

}  // namespace Quorbit::ShadowReward
