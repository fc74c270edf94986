#pragma once

#include "app/statics/ItemRows.h"

/// The table rows that the shop deals in, under short names.
namespace Quorbit::Shop {

using Korvel::Statics::EShopCostType;
using Korvel::Statics::EShopMainCategory;
using Korvel::Statics::EShopSubCategory;
using Korvel::Statics::ShopCostGroup;
using Korvel::Statics::ShopItem;

}  // namespace Quorbit::Shop
