#include "rewards/ShadowRewardManager.h"

#include "app/ads/AdsHelper.h"
#include "app/save/FileSaveUtil.h"
#include "app/statics/ItemRows.h"
#include "app/statics/RemoteConfig.h"
#include "shop/PurchaseManager.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::FileSaveUtil;
using KorvelAssets::Common::AdsHelper;

namespace Quorbit::ShadowReward {
namespace {

constexpr std::string_view FILE_NAME = "shadow_reward";
constexpr std::string_view JNN_REWARDDATAS = "rds";
constexpr std::string_view JNN_ID = "i";
constexpr std::string_view JNN_VALUE = "v";
constexpr std::string_view JNN_MAXVALUE = "m";
constexpr std::string_view JNN_UNLOCKED = "u";

using Info = ShadowRewardManager::ShadowRewardInfo;

}  // namespace

float Info::Fraction() const {
  return MaxValue > 0 ? Clamp01(static_cast<float>(Value) / static_cast<float>(MaxValue)) : 1;
}

Info ShadowRewardManager::RewardData::Info() const {
  return {OrderData->ItemTypeEnum, OrderData->id, OrderData->item_id, Value, MaxValue};
}

ShadowRewardManager& ShadowRewardManager::Instance() {
  static ShadowRewardManager instance;
  return instance;
}

void ShadowRewardManager::Load() {
  InitAllOrderDatas();
  LoadRewardDataFromFile();
  RefreshCurrentRewardData();
}

void ShadowRewardManager::InitAllOrderDatas() {
  _allOrderDatas = DataBase::GetValuesToList<ShadowRewardOrder>();
  std::ranges::stable_sort(_allOrderDatas, {}, &ShadowRewardOrder::order);
}

void ShadowRewardManager::LoadRewardDataFromFile() {
  _rewardDatas.clear();
  const Node file = FileSaveUtil::LoadJson(FILE_NAME, [](const Node& json) { return json[JNN_REWARDDATAS].IsList(); });
  for (const Node& element : file[JNN_REWARDDATAS]) {
    const auto read = [&element](std::string_view key) { return element[key].ToInt().value_or(0); };
    const auto* row = element.IsMap() ? DataBase::Get<ShadowRewardOrder>(read(JNN_ID)) : nullptr;
    if (!row || Find(row->id)) continue;
    _rewardDatas.push_back({row, read(JNN_VALUE), read(JNN_MAXVALUE), read(JNN_UNLOCKED) == 1});
  }
  std::ranges::stable_sort(_rewardDatas, {}, [](const RewardData& entry) { return entry.OrderData->order; });
}

void ShadowRewardManager::Save() const {
  if (_rewardDatas.empty()) return;
  Node elements = Node::List();
  for (const RewardData& entry : _rewardDatas) {
    elements.Add(Node::Map({{JNN_ID, std::to_string(entry.OrderData->id)},
                            {JNN_VALUE, std::to_string(entry.Value)},
                            {JNN_MAXVALUE, std::to_string(entry.MaxValue)},
                            {JNN_UNLOCKED, entry.Unlocked ? "1" : "0"}}));
  }
  FileSaveUtil::SaveJson(FILE_NAME, Node::Map({{JNN_REWARDDATAS, elements}}));
}

void ShadowRewardManager::RefreshCurrentRewardData() {
  const auto firstUnfilled = [this]() -> std::optional<size_t> {
    const auto entry = std::ranges::find_if_not(_rewardDatas, &RewardData::IsOwned);
    return entry == _rewardDatas.end() ? std::nullopt : std::optional<size_t>(entry - _rewardDatas.begin());
  };
  _currentRewardData = firstUnfilled();
  for (const ShadowRewardOrder* row : _allOrderDatas) {
    if (_currentRewardData) return;
    if (Find(row->id)) continue;
    _rewardDatas.push_back({.OrderData = row, .MaxValue = row->max_value});
    _currentRewardData = firstUnfilled();  // With a maximum of 0 it is full from the start.
  }
}

ShadowRewardManager::RewardData* ShadowRewardManager::Find(int orderDataId) {
  const auto entry =
      std::ranges::find(_rewardDatas, orderDataId, [](const RewardData& data) { return data.OrderData->id; });
  return entry == _rewardDatas.end() ? nullptr : &*entry;
}

std::optional<Info> ShadowRewardManager::TryGetCurrentShadowRewardInfo() const {
  if (!_currentRewardData) return std::nullopt;
  return _rewardDatas[*_currentRewardData].Info();
}

std::optional<Info> ShadowRewardManager::TryGetShadowRewardInfo(EShopMainCategory mainCategory, int itemId) const {
  const ShadowRewardOrder* lastRow = nullptr;
  for (const ShadowRewardOrder* row : _allOrderDatas) {
    if (row->ItemTypeEnum == mainCategory && row->item_id == itemId) lastRow = row;
  }
  const auto entry = std::ranges::find(_rewardDatas, lastRow, &RewardData::OrderData);
  if (entry == _rewardDatas.end()) return std::nullopt;
  return entry->Info();
}

ShadowRewardManager::RewardData* ShadowRewardManager::FindUnfilled(int orderDataId, const FillCallback& doneCallback) {
  RewardData* entry = Find(orderDataId);
  if (entry && !entry->IsOwned()) return entry;
  if (doneCallback) doneCallback(false, {});
  return nullptr;
}

int ShadowRewardManager::Fill(RewardData& entry, int amount) {
  const int value = std::min(std::max(SaturatingAdd(entry.Value, amount), 0), entry.MaxValue);
  entry.Value = value;
  if (entry.IsOwned()) RefreshCurrentRewardData();
  Save();
  return value;
}

void ShadowRewardManager::TryIncreaseValue(Info info, const FillCallback& doneCallback) {
  RewardData* entry = FindUnfilled(info.OrderDataId, doneCallback);
  if (!entry) return;
  info.Value = Fill(*entry, GetRemoteConfigInt(RemoteConfig::SR_INC_VAL));
  if (doneCallback) doneCallback(true, info);
}

void ShadowRewardManager::TryMoreValue(Info info, const FillCallback& doneCallback) {
  const RewardData* entry = FindUnfilled(info.OrderDataId, doneCallback);
  if (!entry) return;
  const float share = GetRemoteConfigFloat(RemoteConfig::SR_MORE_PER) * 0.01f;
  const int step = std::min(TruncateToInt(std::ceil(share * static_cast<float>(entry->MaxValue))),
                            SaturatingSubtract(entry->MaxValue, entry->Value));

  AdsHelper::ShowRewardedVideo_ShadowReward_MorePercent(step, [=, this](bool isRewarded) mutable {
    RewardData* earned = isRewarded ? Find(info.OrderDataId) : nullptr;
    if (earned) info.Value = Fill(*earned, step);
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
  if (!entry || !entry->IsOwned() || entry->Unlocked) return finish(false);
  Shop::PurchaseManager::Instance().TryBuyShadowReward(info.ItemTypeEnum, info.ItemId, finish);
}

}  // namespace Quorbit::ShadowReward
