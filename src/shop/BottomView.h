#pragma once

#include "shop/ShopViews.h"

namespace Quorbit::Shop::UI {

class TabBtnGroupView;
class TabContentsGroupView;

/// The lower half of the shop: a tab for each sub-category that has something to sell.
class BottomView final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<BottomView>& field);

  /// Opens on that tab, or on the first for `Unknown`.
  void Init(EShopSubCategory subCategory, const ShopSetup& setup);
  void OnClickSubCategoryTabBtn(EShopSubCategory subCategory);

 private:
  std::vector<ShopTab> CollectTabs(EShopMainCategory mainCategory) const;

  std::vector<Engine::Color> _colors;  // In the order of the tabs.
  Engine::Ref<TabBtnGroupView> _tabBtnGroupView;
  Engine::Ref<TabContentsGroupView> _contentsGroupView;

  EShopSubCategory _selectedSubCategory = EShopSubCategory::Unknown;
};

}  // namespace Quorbit::Shop::UI
