/*
 * Names the columns of the item tables and turns their category and cost numbers into enums once a
 * row is filled. Shop rows also file themselves in two maps, by tab and by item, which the static
 * getters of `ShopItem` read. A link looks for its skin or weapon only when asked, so the tables
 * may be parsed in any order.
 */
#include "app/statics/ItemRows.h"

#include <map>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace Korvel::Statics {
namespace {

// The plain pointers stay good because `DataBase` owns the rows and keeps even those that a later
// row has replaced in its index.
std::map<std::pair<EShopMainCategory, EShopSubCategory>, std::vector<const ShopItem*>> _customContainerSet;
std::map<std::pair<EShopMainCategory, int>, const ShopItem*> _setSetWithItemId;

template <class E>
E DefinedOrUnknown(int number) {
  // A number without a named value becomes `Unknown`: as a main category, 2 gives `Weapon` and 7
  // gives `Unknown`.
  const E value = static_cast<E>(number);
  return EnumName(value).empty() ? E::Unknown : value;
}

}  // namespace

std::shared_ptr<Texture> ItemExtension::GetThumbnailSprite(const IItem* item) {
  return item ? Resources::Load<Texture>(item->ThumbnailPath()) : nullptr;
}

void CharacterSkin::Describe(Fields<CharacterSkin>& field) {
  field.Base<Data>();
  ENGINE_FIELDS(field, name, resource_path, thumbnail);
}

void CharacterWeapon::Describe(Fields<CharacterWeapon>& field) {
  field.Base<Data>();
  ENGINE_FIELDS(field, name, resource_path_left, resource_path_right, thumbnail);
}

void CharacterColor::Describe(Fields<CharacterColor>& field) {
  field.Base<Data>();
  ENGINE_FIELDS(field, name, resource_path);
}

std::shared_ptr<Material> CharacterColor::ColorMaterial() const {
  // A failed load leaves `_mat` null, so the next call tries, and logs, again.
  if (!_mat) _mat = Resources::Load<Material>(resource_path);
  if (!_mat) Log::Error("[CharacterColor.ColorMaterial] 메터리얼을 로드하지 못했습니다. id: {}", id);
  return _mat;
}

const IItem* ItemLink::FindItem() const {
  // Only a hit is remembered. After a miss the next call searches again and can find a row that
  // was parsed in the meantime. With the category `Unknown` neither table is searched.
  if (_item) return _item;
  if (MainCategoryEnum == EShopMainCategory::Skin) _item = DataBase::Get<CharacterSkin>(item_id);
  if (MainCategoryEnum == EShopMainCategory::Weapon) _item = DataBase::Get<CharacterWeapon>(item_id);
  return _item;
}

std::string ItemLink::Read(std::string (IItem::*text)() const) const {
  const IItem* item = FindItem();
  // A call through a pointer to a virtual member is still virtual, so the text comes from the
  // skin's or the weapon's own override.
  return item ? (item->*text)() : std::string();
}

void ShopCostGroup::Describe(Fields<ShopCostGroup>& field) {
  field.Base<Data>();
  ENGINE_FIELDS(field, cost, cost_increase);
}

void ShopItem::Describe(Fields<ShopItem>& field) {
  // `item_id` belongs to `ItemLink`, which describes no columns itself, so the rows built on it
  // have to list it.
  field.Base<Data>();
  ENGINE_FIELDS(field, cost, cost_type, item_id, main_category, sub_category);
}

const std::vector<const ShopItem*>* ShopItem::GetShopItemList(EShopMainCategory main, EShopSubCategory sub) {
  const auto found = _customContainerSet.find({main, sub});
  return found == _customContainerSet.end() ? nullptr : &found->second;
}

const ShopItem* ShopItem::GetShopItemWithItemId(EShopMainCategory main, int itemId) {
  const auto found = _setSetWithItemId.find({main, itemId});
  return found == _setSetWithItemId.end() ? nullptr : found->second;
}

void ShopItem::ParseJson() {
  MainCategoryEnum = DefinedOrUnknown<EShopMainCategory>(main_category);
  SubCategoryEnum = DefinedOrUnknown<EShopSubCategory>(sub_category);
  // `ComingSoon` lies beyond the values that `EnumName` knows.
  const bool isComingSoon = cost_type == static_cast<int>(EShopCostType::ComingSoon);
  // So 99 stays `ComingSoon`, while 50 becomes `Unknown`.
  CostTypeEnum = isComingSoon ? EShopCostType::ComingSoon : DefinedOrUnknown<EShopCostType>(cost_type);

  // The list keeps each row in the order of parsing, whereas in the second map a later row for the
  // same item takes the place of the earlier one.
  _customContainerSet[{MainCategoryEnum, SubCategoryEnum}].push_back(this);
  _setSetWithItemId[{MainCategoryEnum, item_id}] = this;
}

int ShopItem::ItemId() const { return FindItem() ? item_id : -1; }

const ShopCostGroup* ShopItem::ShopCostGroup() const {
  // `cost` is a group's id here, not a price. `Statics::` is needed because inside this class the
  // method hides the type of the same name.
  if (CostTypeEnum == EShopCostType::RandomGroup) return DataBase::Get<Statics::ShopCostGroup>(cost);
  Log::Error("[ShopItem.ShopCostGroup] 이 아이템은 랜덤그룹을 사용하지 않습니다. id: {}", id);
  return nullptr;
}

void ShadowRewardOrder::Describe(Fields<ShadowRewardOrder>& field) {
  field.Base<Data>();
  ENGINE_FIELDS(field, item_id, item_type, max_value, order);
}

void ShadowRewardOrder::ParseJson() { ItemTypeEnum = DefinedOrUnknown<EShopMainCategory>(item_type); }

void TrialRewardOrder::Describe(Fields<TrialRewardOrder>& field) {
  field.Base<Data>();
  ENGINE_FIELDS(field, item_id, item_type, order);
}

// `FindItem` chooses its table by this enum; until it is set, the link finds nothing.
void TrialRewardOrder::ParseJson() { MainCategoryEnum = DefinedOrUnknown<EShopMainCategory>(item_type); }

}  // namespace Korvel::Statics
