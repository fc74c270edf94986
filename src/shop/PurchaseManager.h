#pragma once

#include <functional>
#include <map>
#include <optional>

#include "shop/PaymentData.h"

namespace Quorbit::Shop {

/// Which skins and weapons the player owns, and the ways to pay for them. Every change is saved at once.
class PurchaseManager {
 public:
  /// Takes whether a payment was made. It may be empty.
  using DoneCallback = std::function<void(bool)>;

  static constexpr bool EnableEncript = true;  ///< Whether its file's name and content are encoded.

  /// Loaded on first use, which must come after the tables.
  static PurchaseManager& Instance();

  bool IsPurchasedItem(const ShopItem* shopItem) const;
  bool IsPurchasedItem(EShopMainCategory mainCategory, int itemId) const;
  /// Null for an item on which nothing was ever paid.
  const PaymentData* GetPaymentData(const ShopItem* shopItem) const;
  /// The item's record, made when it has none.
  PaymentData* AddNewData(const ShopItem* shopItem);
  /// The first item of a tab, other than `ignoreItem`, that videos or coins could buy; with `checkCost`, only the coins
  /// that the player has. Null when there is none.
  const ShopItem* GetPossiblePurchaseItem(EShopMainCategory mainCatergory, EShopSubCategory subCatergory,
                                          bool checkCost, const ShopItem* ignoreItem = nullptr) const;

  /// What the next random buy in the item's cost group takes; the largest int for an item that is not sold that way.
  int GetRandomBuyCost(const ShopItem* item) const;
  /// Buys one of the items, which must all be unowned and of one cost group, and gives its index. A failure changes
  /// nothing.
  std::optional<int> TryBuyRandom(const std::vector<const ShopItem*>& itemList);
  void IncreaseRandomBuyCount(const ShopCostGroup& costGroup, int amount, bool needSave);

  /// Pays one step for one video.
  void TryBuyByAds(const ShopItem* shopItem, const DoneCallback& doneCallback);
  /// Pays the whole cost for one video. Whether the silhouette is full is the caller's concern.
  void TryBuyShadowReward(const ShopItem* shopItem, const DoneCallback& doneCallback);
  void TryBuyShadowReward(EShopMainCategory mainCategory, int itemId, const DoneCallback& doneCallback);
  void GiveItem(EShopMainCategory mainCategory, int itemId);

  void Save() const;

 private:
  PurchaseManager() { Load(); }

  void Load();
  void AddStarterPack();
  template <class Row>
  void AddStarter(EShopMainCategory mainCategory, int itemId);
  PaymentDataGroup& GetOrAddGroup(EShopMainCategory mainCategory);
  int RandomBuyCount(const ShopCostGroup& costGroup) const;
  bool IsForSale(const ShopItem* shopItem, EShopCostType costType) const;
  /// What a video for the item answers to.
  DoneCallback PayWhenEarned(const ShopItem* shopItem, const DoneCallback& doneCallback);

  std::deque<PaymentDataGroup> _groupSet;
  std::map<int, int> _randomBuyIncCountSet;  // By cost group.
};

}  // namespace Quorbit::Shop
