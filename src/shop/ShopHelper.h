#pragma once

#include "shop/ShopRows.h"

namespace Quorbit::Shop {

/// The only way into the shop's scene and out of it, each behind the blind.
struct ShopHelper {
  /// Opens on the tab and the page of that item; does nothing when the shop does not sell it.
  static void ShowShop(EShopMainCategory mainCategory, int shownItemId);
  /// Does nothing while the shop is open.
  static void ShowShop(EShopMainCategory mainCategory, EShopSubCategory subCategory, int shownItemId);
  /// Asks for an interstitial, as often as the remote configuration says.
  static void OnExitShop();
};

}  // namespace Quorbit::Shop
