#pragma once

#include "engine/core/Curve.h"
#include "shop/ShopViews.h"

namespace Quorbit::Shop::UI {

class ContentsView;

class TabContentsView_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<TabContentsView_Base>& field);

  Engine::Ref<Engine::Button> BTN_BuyRandom, BTN_ToBeforeList, BTN_BuyRandomItemLocked, BTN_AdsMoreCoin, BTN_ToNextList;
  Engine::Ref<Engine::Object> GO_BuyRandomItemBtns, GO_SpecialMessage;
  Engine::Ref<Engine::Image> IMG_bg, IMG_ToBeforeList, IMG_ToNextList;
  Engine::Ref<Engine::Rect> RTF_ContentsViewRoot;
  Engine::Ref<Engine::Text> TMP_AdsMoreCoin, TMP_AdsMoreCoinValue, TMP_BuyRandomCost, TMP_SpecialMessage, TMP_BuyRandom,
      TMP_BuyRandomLocked, TMP_BuyRandomCostLocked;
};

/// One tab: a row of pages that slide sideways, over the buttons that pay for the page in view.
class TabContentsView final : public TabContentsView_Base {
 public:
  static constexpr size_t ITEM_COUNT_MAX = 6;
  static constexpr float CONTENTS_DIST = 700;

  static void Describe(Engine::Fields<TabContentsView>& field);

  void Init(const ShopTab& tab, const ShopSetup& setup);
  EShopMainCategory MainCategoryEnum() const { return _mainCategory; }
  EShopSubCategory SubCategoryEnum() const { return _subCategory; }

  /// Shows that page, without a slide.
  void SetItemIndexTab(int index);
  void RefreshMoveContentsViewBtns();
  void RefreshBuyRandomItemBtns();

  void OnButtonEvent(Engine::Button& button) override;

 private:
  void OnEnable() override;

  void CreateContentsViewList(std::span<const ShopItem* const> items, const ShopSetup& setup);
  bool HasPage(int index) const { return index >= 0 && index < std::ssize(_contentsViews); }
  /// The item that decides how the page in view is paid for.
  const ShopItem* FirstItem() const;
  /// The cells of the page in view that a random buy could yield.
  ItemViewList Candidates() const;
  void AimCoinBurst();
  void TurnPage(int step);
  Engine::Routine Co_MoveContents();

  Engine::Ref<ContentsView> _prefab_ContentsView;
  Engine::Curve _moveContentsCurve = Engine::Curve::Linear();

  BuyRandomHandler _onClickBuyRandom;
  AdsHandler _onClickAdsMoreCoin;
  Engine::Ref<CoinHud> _coinHud;
  EShopMainCategory _mainCategory = EShopMainCategory::Unknown;
  EShopSubCategory _subCategory = EShopSubCategory::Unknown;
  std::vector<Engine::Ref<ContentsView>> _contentsViews;
  int _contentsViewIndex = 0;
  bool _lockedButtons = false;  // During a slide.
};

/// The remote key of what a video pays in that shop; null for an unknown one.
const char* AdsRewardCoinKey(EShopMainCategory mainCategory);

}  // namespace Quorbit::Shop::UI
