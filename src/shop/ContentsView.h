#pragma once

#include "shop/ShopViews.h"

namespace Quorbit::Shop::UI {

/// One page of cells.
class ContentsView final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<ContentsView>& field);

  void Init(std::span<const ShopItem* const> items, Engine::Vec2 anchoredPosition, const ShopSetup& setup);

  const ItemViewList& ShopItemViewList() const { return _itemViewList; }
  /// The cell whose item decides how the page is paid for; null on an empty page.
  ShopItemView* FirstItemView() const;
  /// Whether the shop was asked to open on one of its items.
  bool HasFirstShownItem() const { return _hasFirstShownItem; }

 private:
  Engine::Ref<Engine::Rect> _rtfSelf;
  Engine::Ref<ShopItemView> _prefab_ShopItemView;

  ItemViewList _itemViewList;
  bool _hasFirstShownItem = false;
};

}  // namespace Quorbit::Shop::UI
