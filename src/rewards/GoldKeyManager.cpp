/*
 * Deals the chest rewards one set at a time: eight shuffled heaps of coins, sized by the player's
 * stage, and one prize put in afterwards. The coins have to come first, because the prize takes
 * over one of their places. Which weapon is the prize depends on a turn and on the last prizes
 * shown, all kept in Prefs, so the rotation goes on from one deal to the next. A deal stays as it
 * is until it is released.
 */
#include "rewards/GoldKeyManager.h"

#include "app/save/User.h"
#include "app/statics/ItemRows.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "shop/PurchaseManager.h"

using namespace Engine;
using Korvel::Core::User;
using Korvel::Statics::EShopMainCategory;
using Korvel::Statics::ShopItem;
using enum Korvel::Statics::EShopSubCategory;

namespace Quorbit::GoldKeyReward {
namespace {

/// How many chests hold each tier of coins.
constexpr int COIN_REWARD_COUNTS[] = {3, 3, 2};
constexpr float COINS_PER_ROOT_OF_STAGE = 30;
constexpr int COINS_PER_TIER = 10;
constexpr int BOSS_TICKETS = 3;

/// The shop tab in which each deal in turn first looks for its prize.
constexpr Korvel::Statics::EShopSubCategory WEAPON_ORDERS[] = {Special, Normal, Normal};

constexpr std::string_view CACHEKEY_LAST_SHOWN_NORMAL_WEAPON_ID = "gkm_clsnwi";
constexpr std::string_view CACHEKEY_LAST_SHOWN_SPECIAL_WEAPON_ID = "gkm_clsswi";
constexpr std::string_view CACHEKEY_CURRENT_WEAPON_CATEGORY_INDEX = "gkm_ccwci";
constexpr int NO_WEAPON = -1;

// A stored index outside the table counts as 0, so the result can index WEAPON_ORDERS directly.
int CurrentWeaponCategoryIndex() {
  const int index = Prefs::GetInt(CACHEKEY_CURRENT_WEAPON_CATEGORY_INDEX);
  return index >= 0 && index < std::ssize(WEAPON_ORDERS) ? index : 0;
}
void SetCurrentWeaponCategoryIndex(int index) {
  // The turns go 0, 1, 2 and then back to 0, as the table has three entries.
  Prefs::SetInt(CACHEKEY_CURRENT_WEAPON_CATEGORY_INDEX, index < std::ssize(WEAPON_ORDERS) ? index : 0);
}

// The shop rows of the last prizes.
int LastShownNormalWeaponId() { return Prefs::GetInt(CACHEKEY_LAST_SHOWN_NORMAL_WEAPON_ID, NO_WEAPON); }
int LastShownSpecialWeaponId() { return Prefs::GetInt(CACHEKEY_LAST_SHOWN_SPECIAL_WEAPON_ID, NO_WEAPON); }

// A weapon overwrites only the id of its own tab. With no weapon, both ids are cleared to
// NO_WEAPON.
void RememberPrize(const ShopItem* weapon) {
  const int id = weapon ? weapon->id : NO_WEAPON;
  if (!weapon || weapon->SubCategoryEnum == Normal) Prefs::SetInt(CACHEKEY_LAST_SHOWN_NORMAL_WEAPON_ID, id);
  if (!weapon || weapon->SubCategoryEnum == Special) Prefs::SetInt(CACHEKEY_LAST_SHOWN_SPECIAL_WEAPON_ID, id);
}

const ShopItem* FirstUnowned(Korvel::Statics::EShopSubCategory tab, const ShopItem* ignoreItem = nullptr) {
  return Shop::PurchaseManager::Instance().GetPossiblePurchaseItem(EShopMainCategory::Weapon, tab, false, ignoreItem);
}

// Asks a second time, passing over the first find, when that was the last prize. Null if nothing
// else is left in the tab.
const ShopItem* FirstUnownedExcept(Korvel::Statics::EShopSubCategory tab, int lastShownId) {
  const ShopItem* first = FirstUnowned(tab);
  return first && first->id == lastShownId ? FirstUnowned(tab, first) : first;
}

/// A repeat of the last prize is the last resort.
const ShopItem* FindNormalWeapon() {
  if (const ShopItem* weapon = FirstUnownedExcept(Normal, LastShownNormalWeaponId())) return weapon;
  if (const ShopItem* weapon = FirstUnowned(Special)) return weapon;
  return FirstUnowned(Normal);
}

// If the last special prize is the only one left, the normal tab is tried before it is offered
// again.
const ShopItem* FindSpecialWeapon() {
  const ShopItem* weapon = FirstUnownedExcept(Special, LastShownSpecialWeaponId());
  return weapon ? weapon : FindNormalWeapon();
}

}  // namespace

GoldKeyManager& GoldKeyManager::Instance() {
  static GoldKeyManager _instance;
  return _instance;
}

void GoldKeyManager::Init() {
  if (std::exchange(_isInited, true)) return;
  _rewardInfos.clear();
  AppendCoinRewards();
  AppendSpecialReward();
}

std::optional<GoldKeyManager::RewardInfo> GoldKeyManager::GetRewardInfo(int index) const {
  if (!_isInited) {
    Log::Error("[GoldKeyManager.GetRewardInfo] 초기화 한 후 사용하세요.");
    return std::nullopt;
  }
  if (index < 0 || index >= std::ssize(_rewardInfos)) {
    Log::Error("[GoldKeyManager.GetRewardInfo] 지원하지 않는 범위 입니다. index: {0}", index);
    return std::nullopt;
  }
  return _rewardInfos[index];
}

void GoldKeyManager::AppendCoinRewards() {
  // Stage 25 gives 5 * 30 = 150, so the tiers are 150, 160 and 170. A negative stage counts as 0,
  // which keeps the root defined.
  int amount = TruncateToInt(std::sqrt(static_cast<float>(std::max(User::Stage(), 0))) * COINS_PER_ROOT_OF_STAGE);
  for (const int count : COIN_REWARD_COUNTS) {
    _rewardInfos.insert(_rewardInfos.end(), count, {ERewardType::Coin, amount});
    amount += COINS_PER_TIER;
  }

  const int count = static_cast<int>(_rewardInfos.size());
  for (int pass = 0; pass < count; ++pass) {
    const int a = Random::Shared().Range(0, count);
    const int b = Random::Shared().Range(0, count);
    std::swap(_rewardInfos[a], _rewardInfos[b]);
  }
}

void GoldKeyManager::AppendSpecialReward() {
  const int turn = CurrentWeaponCategoryIndex();
  const ShopItem* weapon = WEAPON_ORDERS[turn] == Normal ? FindNormalWeapon() : FindSpecialWeapon();
  SetBestPrize(weapon ? RewardInfo{ERewardType::Item, 1, weapon} : RewardInfo{ERewardType::BossTicket, BOSS_TICKETS});
  // Comes after the search, which reads the ids that this overwrites.
  RememberPrize(weapon);
  SetCurrentWeaponCategoryIndex(turn + 1);

  // With eight heaps the place is 3 to 7, past the first set of keys. The coins that stood there
  // move to the end, index 8.
  const int place = Random::Shared().Range(KEYS_PER_SET, static_cast<int>(_rewardInfos.size()));
  _rewardInfos.push_back(std::exchange(_rewardInfos[place], *_bestPrize));
}

}  // namespace Quorbit::GoldKeyReward
