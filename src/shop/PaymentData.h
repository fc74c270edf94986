#pragma once

#include <deque>

#include "shop/ShopRows.h"

namespace Engine {
class Node;
}

namespace Quorbit::Shop {

/// How much of one item's cost has been paid.
struct PaymentData {
  static constexpr const char* JNN_ID = "i";
  static constexpr const char* JNN_COST = "c";
  static constexpr const char* JNN_PAYMENT = "p";

  bool IsPurchased() const { return Cost == AmountPayment; }
  /// Never beyond `Cost`.
  void IncreaseAmountPayment(int increaseAmount);
  void PayInFull() { AmountPayment = Cost; }

  /// Starts unpaid, at the row's cost.
  bool TryInitWithStatics(const Shop::ShopItem* shopItem);
  /// False for an item that the table no longer has.
  bool TryParse(const Engine::Node& json);
  Engine::Node Serialize() const;

  const Shop::ShopItem* ShopItem = nullptr;
  int Cost = 0;  // As it was when the record was made: a later change of the table does not reach it.
  int AmountPayment = 0;
};

/// The payments of one main category, in the order in which they began. A record is never moved or removed.
class PaymentDataGroup {
 public:
  static constexpr const char* JNN_CATEGORY = "c";
  static constexpr const char* JNN_DATAS = "d";

  explicit PaymentDataGroup(EShopMainCategory mainCategory) : MainCategoryEnum(mainCategory) {}

  const PaymentData* GetPaymentData(const ShopItem* shopItem) const;
  bool IsPurchasedItem(const ShopItem* shopItem) const;
  /// The item's record, made when it has none; null, with an error line, for no item.
  PaymentData* AddNewData(const ShopItem* shopItem);
  void AddStarterPack(const ShopItem& shopItem) { AddNewData(&shopItem)->PayInFull(); }

  /// Lays the stored records over those that are here.
  bool TryParse(const Engine::Node& json);
  Engine::Node Serialize() const;
  Engine::Node SerializeDatas() const;

  const EShopMainCategory MainCategoryEnum;

 private:
  std::deque<PaymentData> _paymentDataSet;
};

}  // namespace Quorbit::Shop
