/*
 * Loads the shipped tables and logs the rows that refer to an asset, a locale key or another row
 * that is not there. `CheckRows` walks one table and calls the `Check` overload for its row type;
 * the overloads report through `Require`, which works out the row's line in the table's text. A
 * fault does not end the run, so one run can show many. The languages come last and are checked
 * against the font settings and the `Locale` table.
 */
#include "app/statics/TableCheck.h"

#include "app/localize/FontData.h"
#include "app/localize/Locale.h"
#include "app/statics/CampaignRows.h"
#include "app/statics/Helper.h"
#include "app/statics/ItemRows.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace Korvel::Statics {
namespace {

/// Parsed JSON keeps no line numbers, so the row is looked for by the id or key that begins it.
template <class Row>
void Require(bool holds, const Row& row, std::string_view fault) {
  // The text is loaded and searched only for a fault.
  if (holds) return;

  const std::string path = Helper::PathOf(TypeName(typeid(Row)));
  const std::string_view text = Resources::Load<TextAsset>(path)->text;
  // The comma ends the number: the search for id 12 does not stop at 120. A row without a positive
  // id is looked for by its key. The spacing has to match the table's text exactly.
  const std::string start = row.id > 0 ? fmt::format("\"id\": {},", row.id) : fmt::format("\"key\": \"{}\"", row.key);
  const size_t place = text.find(start);
  const auto line = 1 + std::ranges::count(text.substr(0, place == text.npos ? 0 : place), '\n');
  Log::Error("{}.json:{}: {}", path, line, fault);
}

void RequireTemplate(const auto& row, const std::string& path) {
  Require(Resources::Template(path), row, fmt::format("there is no template '{}'", path));
}

template <class Kind>
void RequireAsset(const auto& row, const std::string& path) {
  const bool isThere = Resources::Load<Kind>(path) != nullptr;
  Require(isThere, row, fmt::format("there is no {} '{}'", TypeName(typeid(Kind)), path));
}

void Check(const Boss& boss) {
  // Such a row is never shown as a boss, so its resources may be missing.
  if (boss.appear_stage == Boss::NONE) return;

  RequireTemplate(boss, boss.resource);
  for (const std::string& thumbnail : {boss.thumbnail_locked, boss.thumbnail_unlocked}) {
    RequireAsset<Texture>(boss, thumbnail);
    // A thumbnail `x` needs a second texture `x_big` beside it.
    RequireAsset<Texture>(boss, thumbnail + "_big");
  }
  Require(DataBase::Get<Locale>(boss.title), boss, fmt::format("there is no locale key '{}'", boss.title));
}

void Check(const CharacterSkin& skin) {
  RequireTemplate(skin, skin.resource_path);
  RequireAsset<Texture>(skin, skin.thumbnail);
}

void Check(const CharacterWeapon& weapon) {
  RequireTemplate(weapon, weapon.resource_path_left);
  // A weapon with one path for both sides is checked once, so that a missing template is not
  // reported twice.
  if (weapon.resource_path_right != weapon.resource_path_left) RequireTemplate(weapon, weapon.resource_path_right);
  RequireAsset<Texture>(weapon, weapon.thumbnail);
}

void Check(const CharacterColor& color) { RequireAsset<Material>(color, color.resource_path); }

void Check(const ShopItem& item) {
  // An item that is still to come may be listed before its skin or weapon has a row.
  Require(item.FindItem() || item.CostTypeEnum == EShopCostType::ComingSoon, item, "the item has no row");
  // `ShopCostGroup` logs an error of its own for other cost types, so the cost type must be tested
  // first.
  Require(item.CostTypeEnum != EShopCostType::RandomGroup || item.ShopCostGroup(), item, "the cost group has no row");
}

void Check(const ShadowRewardOrder& order) {
  // A row in the skin or weapon table is not enough: the shop has to list the item under the
  // category that `ParseJson` set.
  Require(ShopItem::GetShopItemWithItemId(order.ItemTypeEnum, order.item_id), order, "the shop has no such item");
}

void Check(const TrialRewardOrder& order) {
  Require(ShopItem::GetShopItemWithItemId(order.MainCategoryEnum, order.item_id), order, "the shop has no such item");
}

void Check(const Locale& text) {
  ForEachEnum<ELanguage>([&text](ELanguage language) {
    const std::string* column = text.Column(language);
    // A null column means that the table lacks the language, which is no fault of this row.
    // `CheckLanguages` reports it for the supported languages.
    Require(!column || !column->empty(), text, fmt::format("there is no {} text", EnumName(language)));
  });
}

/// Each language of the options screen has its font data, its name and its texts.
void CheckLanguages() {
  const Localize::FontManagerSettings* settings = Localize::FontManagerSettings::Instance();
  const std::vector<const Locale*> texts = DataBase::GetValues<Locale>(DataBase::TYPE_BY::KEY);
  // An empty `Locale` table has been reported by `CheckRows` already, and `texts.front()` below
  // needs a row.
  if (!settings || texts.empty()) return;
  for (const auto& [language, code] : settings->SupportedLanguageInfos()) {
    const auto fault = [&](std::string_view what) {
      Log::Error("FontManagerSettings.yaml: {} ({}): {}", EnumName(language), code, what);
    };
    const std::string fontData =
        fmt::format("{}/{}{}", settings->ResourceFolderName(), settings->FontDataPrefix(), EnumName(language));
    if (!Resources::Exists(fontData)) fault(fmt::format("there is no {}", fontData));
    if (!DataBase::Get<Locale>("LANGUAGE_" + code)) fault(fmt::format("there is no locale key 'LANGUAGE_{}'", code));
    if (!texts.front()->Column(language)) fault("the Locale table has no column for it");
  }
}

template <class Row>
void CheckRows(DataBase::TYPE_BY by = DataBase::TYPE_BY::ID) {
  const std::vector<const Row*> rows = DataBase::GetValues<Row>(by);
  // Without this line an empty table would pass, as it has no row that could fail.
  if (rows.empty()) Log::Error("{}.json:1: the table has no rows", Helper::PathOf(TypeName(typeid(Row))));
  // The overload is chosen at compile time, so a row type needs its own `Check` before it can be
  // listed in `CheckTables`.
  for (const Row* row : rows) Check(*row);
}

}  // namespace

void CheckTables() {
  // All tables must be filled before the first check, since the checks look into one another's
  // tables: a boss needs `Locale`, a reward needs the shop.
  LoadTables();
  CheckRows<Boss>();
  CheckRows<CharacterSkin>();
  CheckRows<CharacterWeapon>();
  CheckRows<CharacterColor>();
  CheckRows<ShopItem>();
  CheckRows<ShadowRewardOrder>();
  CheckRows<TrialRewardOrder>();
  // `Locale` rows are looked up by key throughout these checks, so they are walked by key too.
  CheckRows<Locale>(DataBase::TYPE_BY::KEY);
  CheckLanguages();
}

}  // namespace Korvel::Statics
