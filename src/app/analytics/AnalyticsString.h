/*
 * Holds fixed names for ad placements and item reports as enums, with no logic of its own;
 * renaming a value changes the text that is reported.
 */
#pragma once

#include <string_view>

namespace Korvel::Core {

/// Vocabularies for analytics. The names of the values are the texts that are sent.
struct AnalyticsString {
  // The placement enums share names but not numbers: `flag` is 1 in AD_Placement and 0 in
  // FB_Placement, so a cast from one to the other would turn `flag` into `shopcoin`.
  static constexpr std::string_view COIN = "coin";

  enum class AD_Placement {
    none,
    flag,
    shopcoin,
    shopopen_cool_,
    levelend,
    unlock_cool_,
    treasurebox,
    colorchange,
    levelend_ad3x,
    shop_coin,
    shop_item_,
    shadow_open,
    undo,
    redo,
    skinshop,
    ThemePurchase,
    special_enter,
    magic_mid,
    magic_end,
    bonus_enter,
    jump_daily,
    ThemeUnlock,
    ThemeAdCo
  };
  enum class ItemType { buy, reward, holiday_item };
  enum class ItemID {
    LevelEnd,
    RoundEnd,
    LevelendAd3x,
    LevelendAd,
    Shop,
    SkinShop,
    LevelendPlay,
    RandomUnlock,
    TreasureShop,
    BonusGame
  };
  enum class FB_Placement {
    flag,
    shopcoin,
    shopopen_cool_,
    levelend,
    unlock_cool_,
    levelend_ad3x,
    skinshop,
    levelend_play,
    skinshop_cute,
    random_unlock,
    app_start
  };
};

}  // namespace Korvel::Core
