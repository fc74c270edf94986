#pragma once

#include "app/statics/DataBase.h"
#include "engine/resources/Resources.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

/// The rows for what the character wears, and for the ways to come by it.
namespace Korvel::Statics {

enum class EShopMainCategory { Unknown, Skin, Weapon };
enum class EShopSubCategory { Unknown, Normal, Special };
enum class EShopCostType { Unknown, Coin, RandomGroup, Ads, ShadowReward, ComingSoon = 99 };

/// A skin or a weapon, as the shop and the rewards show it.
class IItem {
 public:
  virtual int ItemId() const = 0;
  virtual std::string ItemName() const = 0;
  virtual std::string ThumbnailPath() const = 0;
  /// The model's template.
  virtual std::string ResourcePath() const = 0;

 protected:
  ~IItem() = default;
};

/// Both give null for no item.
struct ItemExtension {
  static std::shared_ptr<Engine::Texture> GetThumbnailSprite(const IItem* item);
  /// The item's template (`Engine::Object`), or a component on its root.
  template <class T>
  static T* GetResource(const IItem* item) {
    if (!item) return nullptr;
    if constexpr (std::same_as<T, Engine::Object>) {
      return Engine::Resources::Template(item->ResourcePath());
    } else {
      return Engine::Resources::Template<T>(item->ResourcePath());
    }
  }
};

struct CharacterSkin final : Data, IItem {
  static void Describe(Engine::Fields<CharacterSkin>& field);

  int ItemId() const override { return id; }
  std::string ItemName() const override { return name; }
  std::string ThumbnailPath() const override { return thumbnail; }
  std::string ResourcePath() const override { return resource_path; }

  std::string name;
  std::string resource_path;
  std::string thumbnail;
};

struct CharacterWeapon final : Data, IItem {
  static void Describe(Engine::Fields<CharacterWeapon>& field);

  int ItemId() const override { return id; }
  std::string ItemName() const override { return name; }
  std::string ThumbnailPath() const override { return thumbnail; }
  std::string ResourcePath() const override { return resource_path_left; }

  std::string name;
  std::string resource_path_left;
  std::string resource_path_right;
  std::string thumbnail;
};

struct CharacterColor final : Data {
  static void Describe(Engine::Fields<CharacterColor>& field);

  /// Null, with an error line, when it cannot be loaded.
  std::shared_ptr<Engine::Material> ColorMaterial() const;

  std::string name;
  std::string resource_path;

 private:
  mutable std::shared_ptr<Engine::Material> _mat;
};

/// A row that stands for a skin or a weapon of another table. Without that row its name and paths are empty.
struct ItemLink : Data, IItem {
  std::string ItemName() const final { return Read(&IItem::ItemName); }
  std::string ThumbnailPath() const final { return Read(&IItem::ThumbnailPath); }
  std::string ResourcePath() const final { return Read(&IItem::ResourcePath); }

  /// The skin's or the weapon's row, or null.
  const IItem* FindItem() const;

  int item_id = 0;
  EShopMainCategory MainCategoryEnum = EShopMainCategory::Unknown;

 private:
  std::string Read(std::string (IItem::*text)() const) const;

  mutable const IItem* _item = nullptr;  // Once it has been found.
};

/// The price of a random purchase, which rises with each one.
struct ShopCostGroup final : Data {
  static void Describe(Engine::Fields<ShopCostGroup>& field);

  int cost = 0;
  int cost_increase = 0;
};

/// A cell of the shop.
struct ShopItem final : ItemLink {
  static void Describe(Engine::Fields<ShopItem>& field);

  /// The rows of one tab in table order, or null when it has none.
  static const std::vector<const ShopItem*>* GetShopItemList(EShopMainCategory main, EShopSubCategory sub);
  /// The last row that sells the item, or null.
  static const ShopItem* GetShopItemWithItemId(EShopMainCategory main, int itemId);

  void ParseJson() override;
  /// -1 when the item has no row.
  int ItemId() const override;
  /// Null, with an error line, unless the item is bought at random.
  const Statics::ShopCostGroup* ShopCostGroup() const;

  int cost = 0;  // For `RandomGroup`, the group's id.
  int cost_type = 0;
  int main_category = 0;
  int sub_category = 0;
  EShopSubCategory SubCategoryEnum = EShopSubCategory::Unknown;
  EShopCostType CostTypeEnum = EShopCostType::Unknown;
};

/// A silhouette that fills from stage to stage.
struct ShadowRewardOrder final : Data {
  static void Describe(Engine::Fields<ShadowRewardOrder>& field);

  void ParseJson() override;

  int item_id = 0;
  int item_type = 0;
  int max_value = 0;
  int order = 0;
  EShopMainCategory ItemTypeEnum = EShopMainCategory::Unknown;
};

/// An item that is lent on the track.
struct TrialRewardOrder final : ItemLink {
  static void Describe(Engine::Fields<TrialRewardOrder>& field);

  void ParseJson() override;
  int ItemId() const override { return item_id; }

  int item_type = 0;
  int order = 0;
};

}  // namespace Korvel::Statics
