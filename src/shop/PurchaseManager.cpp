/*
 * Keeps the player's purchases and carries out the ways to buy: random buys with coins, rewarded
 * videos and direct gifts. Payment records sit in one group per main category, and a separate map
 * counts the random buys of each cost group, which sets the next price. A purchase checks
 * IsForSale, changes the records and saves the file; video purchases do the last two steps later,
 * in the callback from PayWhenEarned. Loading lays the stored file over the starter items.
 */
#include "shop/PurchaseManager.h"

#include <limits>

#include "app/ads/AdsHelper.h"
#include "app/save/SavedNumbers.h"
#include "app/save/User.h"
#include "app/statics/RemoteConfig.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::FileSaveUtil;
using Korvel::Core::User;
using KorvelAssets::Common::AdsHelper;
namespace Saved = Korvel::Core::SavedNumbers;

namespace Quorbit::Shop {
namespace {

constexpr const char* FILE_NAME = "shop_pm";
// These keys are the file's format: changing one makes data already saved under it unreadable.
constexpr const char* JNN_PAYMENTDATAS = "p";
constexpr const char* JNN_RANDOMBUYCOSTDATAS = "r";
constexpr const char* JNN_CATEGORY = "c";
constexpr const char* JNN_ID = "i";
constexpr const char* JNN_INCREASE_COUNT = "n";

// Stands for a price that cannot be worked out, so a comparison with the player's coins fails for
// any lesser balance.
constexpr int PRICELESS = std::numeric_limits<int>::max();

void Answer(const PurchaseManager::DoneCallback& doneCallback, bool isPaid) {
  if (doneCallback) doneCallback(isPaid);
}

std::string_view NameOf(EShopCostType costType) {
  return costType == EShopCostType::ComingSoon ? "ComingSoon" : EnumName(costType);
}

}  // namespace

// Load runs inside the constructor, so nothing it calls may come back through Instance(): the
// static is still being initialised then.
PurchaseManager& PurchaseManager::Instance() {
  static PurchaseManager _instance;
  return _instance;
}

bool PurchaseManager::IsPurchasedItem(const ShopItem* shopItem) const {
  const PaymentData* data = GetPaymentData(shopItem);
  return data && data->IsPurchased();
}

bool PurchaseManager::IsPurchasedItem(EShopMainCategory mainCategory, int itemId) const {
  return IsPurchasedItem(ShopItem::GetShopItemWithItemId(mainCategory, itemId));
}

// A category without a group means that nothing in it has a record, which is a normal answer and
// logs no error.
const PaymentData* PurchaseManager::GetPaymentData(const ShopItem* shopItem) const {
  if (!shopItem) return nullptr;
  const auto group = std::ranges::find(_groupSet, shopItem->MainCategoryEnum, &PaymentDataGroup::MainCategoryEnum);
  return group == _groupSet.end() ? nullptr : group->GetPaymentData(shopItem);
}

PaymentData* PurchaseManager::AddNewData(const ShopItem* shopItem) {
  if (shopItem) return GetOrAddGroup(shopItem->MainCategoryEnum).AddNewData(shopItem);
  Log::Error("[Shop.PaymentDataGroup.AddNewData] 추가할 아이템이 없습니다.");
  return nullptr;
}

const ShopItem* PurchaseManager::GetPossiblePurchaseItem(EShopMainCategory mainCatergory, EShopSubCategory subCatergory,
                                                         bool checkCost, const ShopItem* ignoreItem) const {
  const auto* items = ShopItem::GetShopItemList(mainCatergory, subCatergory);
  if (!items) {
    Log::Error("[Shop.PurchaseManager.IsPossiblePurchaseItem] ShopItem을 받아오지 못했습니다.");
    return nullptr;
  }
  for (const ShopItem* item : *items) {
    if (item == ignoreItem) continue;
    // An unowned video item qualifies whatever checkCost says, since it takes no coins.
    if (IsForSale(item, EShopCostType::Ads)) return item;
    if (IsForSale(item, EShopCostType::RandomGroup) && (!checkCost || User::Coin() >= GetRandomBuyCost(item)))
      return item;
  }
  return nullptr;
}

// The price is the group's base cost plus its increase for each random buy counted so far. With a
// cost of 100, an increase of 50 and a count of 2, it is 200. Both steps saturate, so a huge count
// gives the largest int and not a negative price.
int PurchaseManager::GetRandomBuyCost(const ShopItem* item) const {
  if (!item) {
    Log::Error("[Shop.PurchaseManager.GetRandomBuyCost] 아이템이 null 입니다.");
    return PRICELESS;
  }
  if (item->CostTypeEnum != EShopCostType::RandomGroup) {
    Log::Error("[Shop.PurchaseManager.GetRandomBuyCost] 해당 아이템은 RandomBuy 타입이 아닙니다. id: {},  costType: {}",
               item->id, NameOf(item->CostTypeEnum));
    return PRICELESS;
  }
  const ShopCostGroup* group = item->ShopCostGroup();
  if (!group) {
    Log::Error("[Shop.PurchaseManager.GetRandomBuyCost] 해당 아이템의 CostGroup 정보를 가져오지 못했습니다. id: {}",
               item->id);
    return PRICELESS;
  }
  // A negative count, which only a damaged file can hold, must not turn the price into a payout.
  return SaturatingAdd(group->cost, SaturatingMultiply(std::max(RandomBuyCount(*group), 0), group->cost_increase));
}

std::optional<int> PurchaseManager::TryBuyRandom(const std::vector<const ShopItem*>& itemList) {
  if (itemList.empty() || !itemList.front()) {
    Log::Error("[Shop.PurchaseManager.TryBuyRandom] 구매를 시도할 아이템 목록이 없습니다.");
    return std::nullopt;
  }
  const ShopCostGroup* group = itemList.front()->ShopCostGroup();
  const auto isCandidate = [&](const ShopItem* item) {
    // For a RandomGroup item, cost is matched against the group's id, so it is not an amount of
    // coins.
    return IsForSale(item, EShopCostType::RandomGroup) && item->cost == group->id;
  };
  // The null test must come first, because isCandidate reads group->id. One item that is owned, or
  // of another group, refuses the whole list.
  if (!group || !std::ranges::all_of(itemList, isCandidate)) return std::nullopt;
  // Read before the count goes up below, so the player pays the price that was valid at the time
  // of the buy.
  const int price = GetRandomBuyCost(itemList.front());
  if (User::Coin() < price) return std::nullopt;

  const int purchasedIndex = Random::Shared().Range(0, static_cast<int>(itemList.size()));
  AddNewData(itemList[purchasedIndex])->PayInFull();
  // Passes false because the Save that follows writes the new item and the new count together.
  IncreaseRandomBuyCount(*group, 1, false);
  Save();
  // Coins are taken after the purchase has been saved, so a stop between the two steps does not
  // cost the player coins for nothing. The price is negated with saturation, as AddCoin takes a
  // signed amount.
  User::AddCoin(SaturatingSubtract(0, price));
  User::Save();
  return purchasedIndex;
}

void PurchaseManager::IncreaseRandomBuyCount(const ShopCostGroup& costGroup, int amount, bool needSave) {
  // A negative amount lowers the count, but not below zero: 1 with -3 gives 0.
  _randomBuyIncCountSet[costGroup.id] = std::max(0, SaturatingAdd(RandomBuyCount(costGroup), amount));
  if (needSave) Save();
}

void PurchaseManager::TryBuyByAds(const ShopItem* shopItem, const DoneCallback& doneCallback) {
  // A refusal answers at once, before any video is asked for.
  if (!IsForSale(shopItem, EShopCostType::Ads)) return Answer(doneCallback, false);
  AdsHelper::ShowRewardedVideo_ShopAdsItem(shopItem->ItemName(), PayWhenEarned(shopItem, doneCallback));
}

void PurchaseManager::TryBuyShadowReward(const ShopItem* shopItem, const DoneCallback& doneCallback) {
  if (!IsForSale(shopItem, EShopCostType::ShadowReward)) return Answer(doneCallback, false);
  AdsHelper::ShowRewardedVideo_ShadowReward_GetIt(PayWhenEarned(shopItem, doneCallback));
}

void PurchaseManager::TryBuyShadowReward(EShopMainCategory mainCategory, int itemId, const DoneCallback& doneCallback) {
  const ShopItem* shopItem = ShopItem::GetShopItemWithItemId(mainCategory, itemId);
  if (!shopItem) {
    Log::Error("[Shop.PurchaseManager.TryBuyShadowReward] 해당 정보로 상품을 찾을 수 없습니다. main: {}, itemId: {}",
               EnumName(mainCategory), itemId);
  }
  // Also reached with null: IsForSale refuses it there, so the caller still gets its answer of
  // false.
  TryBuyShadowReward(shopItem, doneCallback);
}

// Ignores the cost type and takes no payment. An item already owned is left alone and causes no
// write.
void PurchaseManager::GiveItem(EShopMainCategory mainCategory, int itemId) {
  const ShopItem* shopItem = ShopItem::GetShopItemWithItemId(mainCategory, itemId);
  if (!shopItem) {
    return Log::Error("[PurchaseManager.GiveItem] 해당 아이템을 찾을 수 없습니다. main: {}, itemId: {}",
                      EnumName(mainCategory), itemId);
  }
  if (IsPurchasedItem(shopItem)) return;
  AddNewData(shopItem)->PayInFull();
  Save();
}

// Writes the whole state anew, groups and counts alike, so a caller must finish its changes first.
void PurchaseManager::Save() const {
  Node payments = Node::List();
  for (const PaymentDataGroup& group : _groupSet) payments.Add(group.Serialize());
  Node counts = Node::List();
  for (const auto& [id, count] : _randomBuyIncCountSet) {
    counts.Add(Node::Map({{JNN_ID, Saved::Write(id)}, {JNN_INCREASE_COUNT, Saved::Write(count)}}));
  }
  FileSaveUtil::SaveJson(FILE_NAME, Node::Map({{JNN_PAYMENTDATAS, payments}, {JNN_RANDOMBUYCOSTDATAS, counts}}),
                         EnableEncript);
}

void PurchaseManager::Load() {
  // Must come before the file is read: the stored records replace those made here, and not the
  // other way round.
  AddStarterPack();

  const Node file = FileSaveUtil::LoadJson(FILE_NAME, {}, EnableEncript);
  for (const Node* group : Saved::Records(file[JNN_PAYMENTDATAS])) {
    const auto category = static_cast<EShopMainCategory>(Saved::Read((*group)[JNN_CATEGORY]));
    // The name is tested before the group is made, so an unknown category leaves no empty group
    // behind.
    if (!EnumName(category).empty()) GetOrAddGroup(category).TryParse(*group);
  }
  for (const Node* count : Saved::Records(file[JNN_RANDOMBUYCOSTDATAS])) {
    _randomBuyIncCountSet[Saved::Read((*count)[JNN_ID])] = Saved::Read((*count)[JNN_INCREASE_COUNT]);
  }
}

// Adds to memory without saving; the starter items reach the file with the next Save.
void PurchaseManager::AddStarterPack() {
  // With no shop rows the lookups below could find nothing and would just log errors.
  if (DataBase::GetCount<ShopItem>() == 0) return;
  AddStarter<CharacterSkin>(EShopMainCategory::Skin, GetRemoteConfigInt(RemoteConfig::STARTERPACK_SKIN));
  AddStarter<CharacterWeapon>(EShopMainCategory::Weapon, GetRemoteConfigInt(RemoteConfig::STARTERPACK_WEAPON));
}

template <class Row>
void PurchaseManager::AddStarter(EShopMainCategory mainCategory, int itemId) {
  const std::string type = fmt::format("Character{}", EnumName(mainCategory));
  if (!DataBase::Get<Row>(itemId)) {
    return Log::Error("[Shop.PurchaseManager.AddStarterPack._Add] 해당 아이템을 찾을 수 없습니다. type: {},  id: {}",
                      type, itemId);
  }
  for (const ShopItem* item : DataBase::GetValues<ShopItem>()) {
    if (item->item_id == itemId && item->MainCategoryEnum == mainCategory) {
      // Stops at the first matching row, so when several rows sell the item, one of them is marked
      // as paid.
      return GetOrAddGroup(mainCategory).AddStarterPack(*item);
    }
  }
  Log::Error("[Shop.PurchaseManager.AddStarterPack._Add] 해당 상점 아이템을 찾을 수 없습니다. type: {},  itemId: {}",
             type, itemId);
}

// The groups sit in a deque, so adding one at the end leaves references to the others valid.
PaymentDataGroup& PurchaseManager::GetOrAddGroup(EShopMainCategory mainCategory) {
  const auto found = std::ranges::find(_groupSet, mainCategory, &PaymentDataGroup::MainCategoryEnum);
  return found == _groupSet.end() ? _groupSet.emplace_back(mainCategory) : *found;
}

int PurchaseManager::RandomBuyCount(const ShopCostGroup& costGroup) const {
  const auto found = _randomBuyIncCountSet.find(costGroup.id);
  return found == _randomBuyIncCountSet.end() ? 0 : found->second;
}

// Null, a different cost type and an owned item all give false, so callers need no checks of their
// own.
bool PurchaseManager::IsForSale(const ShopItem* shopItem, EShopCostType costType) const {
  return shopItem && shopItem->CostTypeEnum == costType && !IsPurchasedItem(shopItem);
}

// The callback outlives this call, so it copies doneCallback and the pointer; the row itself must
// still exist when the video ends. Both callers pass an item that IsForSale accepted, so it is not
// null here.
PurchaseManager::DoneCallback PurchaseManager::PayWhenEarned(const ShopItem* shopItem,
                                                             const DoneCallback& doneCallback) {
  return [this, shopItem, doneCallback](bool isRewarded) {
    if (isRewarded) {
      PaymentData& data = *AddNewData(shopItem);
      if (shopItem->CostTypeEnum == EShopCostType::Ads) {
        // One video pays one step: an Ads item with a cost of 3 is owned after the third.
        data.IncreaseAmountPayment(1);
      } else {
        data.PayInFull();
      }
      // Saved before the answer, so the caller's reaction already finds the payment on record.
      Save();
    }
    Answer(doneCallback, isRewarded);
  };
}

}  // namespace Quorbit::Shop
