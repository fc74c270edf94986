/*
 * Records how much has been paid for shop items and turns those records into JSON and back. A
 * PaymentDataGroup holds the records of one main category, finds them by the address of the item's
 * row, and adds one when an item is first paid for or loaded. Stored records are parsed singly and
 * laid over the ones already present.
 */
#include "shop/PaymentData.h"

#include "app/save/SavedNumbers.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"

using namespace Engine;
namespace Saved = Korvel::Core::SavedNumbers;

namespace Quorbit::Shop {

void PaymentData::IncreaseAmountPayment(int increaseAmount) {
  if (!ShopItem) return Log::Error("[Shop.PaymentDat.IncreaseAmountPayment] 스태틱 정보가 없습니다.");
  // The saturating sum cannot wrap round before the cap applies: with a cost of 3 and 2 paid,
  // adding 5 gives 3.
  AmountPayment = std::min(Cost, SaturatingAdd(AmountPayment, increaseAmount));
}

bool PaymentData::TryInitWithStatics(const Shop::ShopItem* shopItem) {
  if (!shopItem) {
    Log::Error("[Shop.PaymentData.TryInitWithStatics] shopItem 이 null 입니다.");
    return false;
  }
  *this = {shopItem, shopItem->cost, 0};
  return true;
}

// Cost comes from the stored record, not from the row. On failure this object is left untouched.
bool PaymentData::TryParse(const Node& json) {
  const int id = Saved::Read(json[JNN_ID]);
  const auto* row = Korvel::Statics::DataBase::Get<Shop::ShopItem>(id);
  if (!row) {
    Log::Error("[Shop.PaymentData.TryParse] 아이디에 해당하는 ShopItem 을 찾을 수 없습니다. id: {}", id);
    return false;
  }
  *this = {row, Saved::Read(json[JNN_COST]), Saved::Read(json[JNN_PAYMENT])};
  return true;
}

// Needs a record that has its item, since the row's id is what gets stored.
Node PaymentData::Serialize() const {
  return Node::Map({{JNN_ID, Saved::Write(ShopItem->id)},
                    {JNN_COST, Saved::Write(Cost)},
                    {JNN_PAYMENT, Saved::Write(AmountPayment)}});
}

const PaymentData* PaymentDataGroup::GetPaymentData(const ShopItem* shopItem) const {
  const auto found = std::ranges::find(_paymentDataSet, shopItem, &PaymentData::ShopItem);
  return found == _paymentDataSet.end() ? nullptr : &*found;
}

bool PaymentDataGroup::IsPurchasedItem(const ShopItem* shopItem) const {
  const PaymentData* data = GetPaymentData(shopItem);
  return data && data->IsPurchased();
}

// The pointer stays valid as more records are added, because growing a deque at its end does not
// move its elements.
PaymentData* PaymentDataGroup::AddNewData(const ShopItem* shopItem) {
  if (!shopItem) {
    Log::Error("[Shop.PaymentDataGroup.AddNewData] 추가할 아이템이 없습니다.");
    return nullptr;
  }
  const auto found = std::ranges::find(_paymentDataSet, shopItem, &PaymentData::ShopItem);
  if (found != _paymentDataSet.end()) return &*found;

  PaymentData& data = _paymentDataSet.emplace_back();
  // Cannot fail here, as null was turned away above.
  data.TryInitWithStatics(shopItem);
  return &data;
}

bool PaymentDataGroup::TryParse(const Node& json) {
  if (!json.IsMap()) {
    Log::Error("[Shop.PaymentDataGroup.TryParse] JsonClass 가 null 입니다.");
    return false;
  }
  const int categoryInt = Saved::Read(json[JNN_CATEGORY]);
  const auto category = static_cast<EShopMainCategory>(categoryInt);
  // The cast accepts any number, so a value without a name in the enum is caught here.
  if (EnumName(category).empty()) {
    Log::Error("[Shop.PaymentDataGroup.TryParse] 지원하지 않는 형태의 카테고리 입니다. categoryInt: {}", categoryInt);
    return false;
  }
  if (category != MainCategoryEnum) {
    Log::Error("[Shop.PaymentDataGroup.TryParse] 이 그룹의 MainCategory 와 다릅니다. group: {},  json: {}",
               EnumName(MainCategoryEnum), EnumName(category));
    return false;
  }

  for (const Node* record : Saved::Records(json[JNN_DATAS])) {
    // Parsed into a temporary first, so a record whose item is gone adds nothing. If an item
    // occurs twice, the later record wins.
    if (PaymentData data; data.TryParse(*record)) *AddNewData(data.ShopItem) = data;
  }
  return true;
}

Node PaymentDataGroup::Serialize() const {
  return Node::Map({{JNN_CATEGORY, Saved::Write(static_cast<int>(MainCategoryEnum))}, {JNN_DATAS, SerializeDatas()}});
}

Node PaymentDataGroup::SerializeDatas() const {
  Node datas = Node::List();
  for (const PaymentData& data : _paymentDataSet) datas.Add(data.Serialize());
  return datas;
}

}  // namespace Quorbit::Shop
