/*
 * Picks, saves, shows and unlocks the item of a reward stage. Showing and unlocking both go
 * through TryGetSelectedReward, which walks the order table from the stage's saved row, or from a
 * shared start row for a new stage, to the first item not yet owned. The choices are kept in a
 * file and the start row in Prefs, so both outlast the process. A separate path draws a random
 * item for a category into _selectedItems, which is held in memory alone.
 */
#include "rewards/TrialRewardManager.h"

#include "app/ads/WatchVideo.h"
#include "app/save/SavedNumbers.h"
#include "app/save/User.h"
#include "app/statics/ItemRows.h"
#include "app/statics/RemoteConfig.h"
#include "battle/player/CharacterLooks.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "foundation/util/ColorExtensions.h"
#include "rewards/ShadowRewardManager.h"
#include "rewards/ShadowRewardSkinRoot.h"
#include "shop/PurchaseManager.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::FileSaveUtil;
using Korvel::Core::User;
using Quorbit::Shop::PurchaseManager;
namespace Saved = Korvel::Core::SavedNumbers;

namespace Quorbit::TrialReward {
namespace {

// These names address data that is already saved, so changing one loses touch with the earlier
// choices or the start row.
constexpr std::string_view KEY_LastOrderIndex = "trm_k_loi";
constexpr std::string_view FILE_NAME_SelectedOrderIndexWithStage = "trm_soiws";
constexpr std::string_view JNN_INDICE = "i";
constexpr std::string_view JNN_KEY = "k";
constexpr std::string_view JNN_VALUE = "v";

void LogChoice(std::string_view line) { Log::Info("{}", Korvel::Util::ColorExtensions::SkyBlue(line)); }

void ShowInPlayersHands(int weaponId, Ingame::ShadowRewardSkinRoot& skinRoot) {
  // A player with no skin, -1, is given the configured one first, as the weapon needs a character
  // to hold it.
  if (User::Skin() == -1) User::SetSkin(GetRemoteConfigInt(RemoteConfig::STARTERPACK_SKIN));
  const auto* skin = dynamic_cast<Common::CharacterSkin*>(skinRoot.TryShow(EShopMainCategory::Skin, User::Skin()));
  Ref<Common::CharacterWeapon> left, right;
  if (skin) Common::CharacterWeapon::AttachWeaponToSkin(weaponId, skin, left, right);
}

}  // namespace

TrialRewardManager& TrialRewardManager::Instance() {
  static TrialRewardManager _instance;
  return _instance;
}

TrialRewardManager::TrialRewardManager() : _orders(DataBase::GetValuesToList<TrialRewardOrder>()) {
  LoadSelectedOrderIndexWithStage();
}

// Counts whole intervals from the start stage: an even count gives a skin, an odd one a weapon.
// With start 3 and interval 4, stage 3 counts 0 and gives a skin, stage 7 counts 1 and gives a
// weapon, and stage 5 leaves a remainder of 2, so no reward. An interval of 0 turns rewards off,
// and is tested first because the remainder would divide by zero.
std::optional<EShopMainCategory> TrialRewardManager::RewardStageCategory(int stage) const {
  const int64_t sinceStart = int64_t{stage} - GetRemoteConfigInt(RemoteConfig::IR_START_STAGE);
  const int interval = GetRemoteConfigInt(RemoteConfig::IR_STAGE_INTERVAL);
  if (interval == 0 || sinceStart % interval != 0) return std::nullopt;
  return sinceStart / interval % 2 == 0 ? EShopMainCategory::Skin : EShopMainCategory::Weapon;
}

const ShopItem* TrialRewardManager::TryGetSelectedReward(int stage) {
  if (!IsRewardStage(stage)) return nullptr;
  if (_orders.empty()) {
    LogChoice("[TrialRewardMgr.TryGetSelectedReward] 보상순서 목록을 찾을 수 없습니다. stage: {stage}");
    return nullptr;
  }
  const ShopItem* item = Choose(stage);
  if (!item) {
    LogChoice(fmt::format("[TrialRewardMgr.TryGetSelectedReward] 선택된 아이템이 없습니다. stage: {0}", stage));
    return nullptr;
  }
  LogChoice(
      fmt::format("[TrialRewardMgr.TryGetSelectedReward] 선택된 아이템 {0},  stage: {1}", item->ItemName(), stage));
  // Choose may have added the stage or moved it to a later row, so the list is written after each
  // success.
  SaveSelectedOrderIndexWithStage();
  return item;
}

// Starts at the row remembered for the stage, so repeated calls give the same item, and moves past
// rows that are owned or name no known item. With five rows, start 2 and row 2 owned, it picks row
// 3, remembers it and sets the start for new stages to 4. A search that finds nothing leaves both
// saved values as they were.
const ShopItem* TrialRewardManager::Choose(int stage) {
  const auto earlier = std::ranges::find(_selectedOrderIndexWithStage, stage, &Choice::stage);
  const int start = earlier == _selectedOrderIndexWithStage.end() ? LastOrderIndex() : earlier->orderIndex;
  for (int i = std::max(start, 0); i < std::ssize(_orders); ++i) {  // On purpose, it does not wrap around.
    const TrialRewardOrder& row = *_orders[i];
    const ShopItem* item = ShopItem::GetShopItemWithItemId(row.MainCategoryEnum, row.item_id);
    if (!item) {
      LogChoice(
          fmt::format("[TrialRewardMgr.TryGetSelectedReward] 아이템을 찾을 수 없습니다. <color=#ffff00>category: {0},  "
                      "itemId: {1}</color>",
                      EnumName(row.MainCategoryEnum), row.item_id));
    } else if (!PurchaseManager::Instance().IsPurchasedItem(item)) {
      Remember({stage, i});
      SetLastOrderIndex(i + 1);
      return item;
    }
  }
  return nullptr;
}

// Keeps the list to one entry a stage, by replacing an earlier entry in place.
void TrialRewardManager::Remember(Choice choice) {
  const auto earlier = std::ranges::find(_selectedOrderIndexWithStage, choice.stage, &Choice::stage);
  if (earlier == _selectedOrderIndexWithStage.end()) return _selectedOrderIndexWithStage.push_back(choice);
  *earlier = choice;
}

int TrialRewardManager::LastOrderIndex() const { return Prefs::GetInt(KEY_LastOrderIndex); }

// An index past the last row is stored as 0: with five rows, 5 becomes 0 and the next new stage
// searches from the top.
void TrialRewardManager::SetLastOrderIndex(int index) {
  Prefs::SetInt(KEY_LastOrderIndex, index < std::ssize(_orders) ? index : 0);
}

void TrialRewardManager::LoadSelectedOrderIndexWithStage() {
  // Going through Remember means that if the file repeats a stage, the later entry wins.
  for (const Node& element : Saved::LoadList(FILE_NAME_SelectedOrderIndexWithStage, JNN_INDICE, EnableEncript)) {
    if (element.IsNull()) break;
    Remember({Saved::Read(element[JNN_KEY]), Saved::Read(element[JNN_VALUE])});
  }
}

void TrialRewardManager::SaveSelectedOrderIndexWithStage() const {
  Node elements = Node::List();
  for (const auto& [stage, orderIndex] : _selectedOrderIndexWithStage) {
    elements.Add(Node::Map({{JNN_KEY, Saved::Write(stage)}, {JNN_VALUE, Saved::Write(orderIndex)}}));
  }
  FileSaveUtil::SaveJson(FILE_NAME_SelectedOrderIndexWithStage, Node::Map({{JNN_INDICE, elements}}), EnableEncript);
}

bool TrialRewardManager::TryShowRewardSkin(int stage, Ingame::ShadowRewardSkinRoot* skinRoot) {
  const ShopItem* item = TryGetSelectedReward(stage);
  if (!item || item->main_category == 0) return false;
  if (item->MainCategoryEnum == EShopMainCategory::Skin) skinRoot->TryShow(EShopMainCategory::Skin, item->item_id);
  if (item->MainCategoryEnum == EShopMainCategory::Weapon) ShowInPlayersHands(item->item_id, *skinRoot);
  return true;
}

void TrialRewardManager::TryUnlockSelectedReward(int stage, const UnlockCallback& doneCallback) {
  const ShopItem* item = TryGetSelectedReward(stage);
  PurchaseManager& purchases = PurchaseManager::Instance();
  // The item is captured and not looked up again, because once it is owned the stage's choice
  // moves on to another row. One video may not cover the whole cost, and then the callback gets
  // true for the payment and false for the equipping.
  const auto onPaid = [item, &purchases, doneCallback](bool isRewarded) {
    if (!isRewarded) ShowAdFailToast();
    const bool isEquipped = isRewarded && purchases.IsPurchasedItem(item) &&
                            Common::EquipHelper::TryEquip(item->MainCategoryEnum, item->item_id);
    if (isEquipped) User::Save();
    if (doneCallback) doneCallback(isRewarded, isEquipped);
  };
  if (item && item->CostTypeEnum == EShopCostType::ShadowReward) return purchases.TryBuyShadowReward(item, onPaid);
  if (item && item->CostTypeEnum == EShopCostType::Ads) return purchases.TryBuyByAds(item, onPaid);
  // The caller is answered even when nothing can be paid for; TrialRewardView keeps its buttons
  // locked until then.
  if (doneCallback) doneCallback(false, false);
}

void TrialRewardManager::ClearReward() {
  _selectedItems.clear();
  _isIngameItemCollected = false;
}

void TrialRewardManager::SelectRewardOfAllType() {
  for (const auto category : {EShopMainCategory::Skin, EShopMainCategory::Weapon}) SelectReward(category);
}

bool TrialRewardManager::SelectReward(EShopMainCategory mainCategory) {
  const std::vector<const ShopItem*> items = GetAvailableRewards(mainCategory);
  if (items.empty() || _selectedItems.contains(mainCategory)) return false;
  _selectedItems[mainCategory] = items[Random::Shared().Range(0, static_cast<int>(items.size()))];
  return true;
}

std::vector<const ShopItem*> TrialRewardManager::GetAvailableRewards(EShopMainCategory mainCategory) const {
  if (mainCategory == EShopMainCategory::Unknown) {
    Log::Error("mainCategory가 Unknown으로 설정되어 있습니다.");
    return {};
  }
  std::vector<const ShopItem*> items;
  for (const auto tab : {EShopSubCategory::Normal, EShopSubCategory::Special}) {
    const auto* rows = ShopItem::GetShopItemList(mainCategory, tab);
    if (rows) items.insert(items.end(), rows->begin(), rows->end());
  }
  const auto& silhouettes = ShadowReward::ShadowRewardManager::Instance();
  const auto isForVideos = [](const ShopItem* item) { return item->CostTypeEnum == EShopCostType::Ads; };
  std::erase_if(items, [&](const ShopItem* item) {
    const bool isFilled = item->CostTypeEnum == EShopCostType::ShadowReward && silhouettes.IsFull(*item);
    return !(isForVideos(item) || isFilled) || PurchaseManager::Instance().IsPurchasedItem(item);
  });
  // Stable, so the Normal tab stays ahead of the Special one within both groups. A full silhouette
  // A followed by video items B and C comes out as B, C, A.
  std::ranges::stable_partition(items, isForVideos);
  return items;
}

}  // namespace Quorbit::TrialReward
