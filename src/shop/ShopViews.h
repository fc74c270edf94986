#pragma once

#include <functional>
#include <span>

#include "engine/core/Color.h"
#include "foundation/ui/UIBase.h"
#include "shop/ShopRows.h"

class CoinHud;

namespace Engine {
class Image;
class Rect;
class Text;
}  // namespace Engine

/// What the shop's views have in common, and what they hand down to each other.
namespace Quorbit::Shop::UI {

class ShopItemView;

using ItemViewList = std::vector<Engine::Ref<ShopItemView>>;
using DoneCallback = std::function<void()>;
using ItemHandler = std::function<void(ShopItemView&)>;
using BuyRandomHandler = std::function<void(const ItemViewList& candidates, const DoneCallback&)>;
using AdsHandler = std::function<void(const DoneCallback&)>;

/// What the controller tells the views that it builds. The views only report presses; it decides what they do.
struct ShopSetup {
  EShopMainCategory mainCategory = EShopMainCategory::Unknown;
  int shownItemId = -1;
  Engine::Ref<CoinHud> coinHud;
  ItemHandler onClickItem;
  BuyRandomHandler onClickBuyRandom;
  AdsHandler onClickAds;
};

struct ShopTab {
  EShopSubCategory subCategory;
  Engine::Color color;
  std::span<const ShopItem* const> items;
};

}  // namespace Quorbit::Shop::UI
