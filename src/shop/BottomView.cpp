/*
 * Builds the tabs of one main category and keeps the tab buttons and the contents on the same
 * sub-category. Init hands one list of tabs to both child views, then opens a tab through the
 * click handler, so opening and clicking share one path.
 */
#include "shop/BottomView.h"

#include "engine/core/Fields.h"
#include "shop/Tabs.h"

using namespace Engine;

namespace Quorbit::Shop::UI {

void BottomView::Describe(Fields<BottomView>& field) {
  ENGINE_FIELDS(field, _colors, _tabBtnGroupView, _contentsGroupView);
}

void BottomView::Init(EShopSubCategory subCategory, const ShopSetup& setup) {
  const std::vector<ShopTab> tabs = CollectTabs(setup.mainCategory);
  _tabBtnGroupView->Init(tabs, std::bind_front(&BottomView::OnClickSubCategoryTabBtn, this));
  _contentsGroupView->Init(tabs, setup);

  const bool opensFirst = subCategory == EShopSubCategory::Unknown && !tabs.empty();
  OnClickSubCategoryTabBtn(opensFirst ? tabs.front().subCategory : subCategory);
}

void BottomView::OnClickSubCategoryTabBtn(EShopSubCategory subCategory) {
  // The exchange stores the new value and yields the old, so a click on the open tab stops here.
  if (std::exchange(_selectedSubCategory, subCategory) == subCategory) return;
  _tabBtnGroupView->SetSubCategory(subCategory);
  _contentsGroupView->SetSubCategory(subCategory);
}

std::vector<ShopTab> BottomView::CollectTabs(EShopMainCategory mainCategory) const {
  std::vector<ShopTab> tabs;
  for (const EShopSubCategory subCategory : {EShopSubCategory::Normal, EShopSubCategory::Special}) {
    const auto* items = ShopItem::GetShopItemList(mainCategory, subCategory);
    if (!items || items->empty()) continue;
    // Colours go by tab position: with no Normal items, Special is tab 0 and takes _colors[0].
    tabs.push_back({subCategory, tabs.size() < _colors.size() ? _colors[tabs.size()] : Color::White(), *items});
  }
  return tabs;
}

}  // namespace Quorbit::Shop::UI
