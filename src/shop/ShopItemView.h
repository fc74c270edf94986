#pragma once

#include "shop/ShopViews.h"

namespace Quorbit::Shop::UI {

class ShopItemView_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<ShopItemView_Base>& field);

  Engine::Ref<Engine::Button> BTN_Self;
  // Style A is for normal items, B for special ones, and B_2 for the special weapons that are owned.
  Engine::Ref<Engine::Object> GO_BG_StyleA, GO_BG_StyleB, GO_BG_StyleB_2, GO_BG_NotBuyStyleA, GO_BG_NotBuyStyleB;
  Engine::Ref<Engine::Object> GO_Selected, GO_AdsCostBox;
  Engine::Ref<Engine::Image> IMG_Icon, IMG_LockedStyleA, IMG_LockedStyleB, IMG_Focus;
  Engine::Ref<Engine::Text> TMP_AdsCost, TMP_ComingSoon;
};

/// One cell of a page: an item's thumbnail, and whether it is worn, owned, or how it can be had.
class ShopItemView final : public ShopItemView_Base {
 public:
  /// The cell of the equipped item, if it has one.
  static inline Engine::Ref<ShopItemView> SelectedItemView;
  static void ClearSelectedItemView() { SelectedItemView = nullptr; }

  void Init(const Shop::ShopItem& shopItem, ItemHandler onClickSelf);
  const Shop::ShopItem* ShopItem() const { return _shopItem; }
  /// As of the last `RefreshView`.
  bool IsPurchased() const { return _isPurchased; }

  void RefreshView();
  void ShowOpenFx();
  /// The frame that the roulette hops with.
  void SetVisibleFocusImmediate(bool visible);
  void SetVisibleFocus(bool visible, float duration);

  void OnButtonEvent(Engine::Button& button) override;

 private:
  void OnDisable() override;

  void RefreshBackground();
  void RefreshOffer();
  void RefreshSelectImage();
  Engine::Routine Co_SetVisibleFocus(float duration);

  const Shop::ShopItem* _shopItem = nullptr;
  bool _isPurchased = false;
  bool _isFocused = false;
  ItemHandler _onClickSelf;
  Engine::RoutineHandle _coSetVisibleFocus;
};

}  // namespace Quorbit::Shop::UI
