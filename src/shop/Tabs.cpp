/*
 * Builds the shop's tabs: a coloured button and a contents view per ShopTab, the views copied from
 * one in the scene and kept in a map by subcategory. A button reports its subcategory to the
 * handler it was given and does not switch the contents itself. SetSubCategory does that, by
 * hiding the current view and showing the one it finds.
 */
#include "shop/Tabs.h"

#include "app/localize/LocaleHelper.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/ObjectUtil.h"
#include "shop/AudioHelper.h"
#include "shop/TabContentsView.h"

using namespace Engine;
using Korvel::Localize::LocaleHelper;
using Korvel::Statics::LocaleKey;
namespace ObjectUtil = Korvel::Util::ObjectUtil;

namespace Quorbit::Shop::UI {

void TabBtnView_Base::Describe(Fields<TabBtnView_Base>& field) { ENGINE_FIELDS(field, BTN_Self, IMG_bg, TMP_TabTitle); }

void TabBtnView::Init(Color color, EShopSubCategory subCategory, TabHandler onClick) {
  _subCategory = subCategory;
  _onClickSubCategoryTabBtn = std::move(onClick);
  IMG_bg->SetColor(color);
  if (subCategory == EShopSubCategory::Normal) {
    LocaleHelper::Localize(TMP_TabTitle, LocaleKey::SHOP_TAB_NAME_NORMAL);
  } else if (subCategory == EShopSubCategory::Special) {
    LocaleHelper::Localize(TMP_TabTitle, LocaleKey::SHOP_TAB_NAME_SPECIAL);
  } else {
    // The button still appears and reports presses, but its title is left as the prefab has it.
    Log::Error("[Shop.TabBtnView.Init] 지원하지 않는 서브 카테고리 입니다. subCategory: {}", EnumName(subCategory));
  }
}

void TabBtnView::OnButtonEvent(Button& button) {
  if (&button != BTN_Self) return;
  PlayButtonFeedback();
  // Calling an empty std::function throws.
  if (_onClickSubCategoryTabBtn) _onClickSubCategoryTabBtn(_subCategory);
}

void TabBtnGroupView::Describe(Fields<TabBtnGroupView>& field) {
  ENGINE_FIELDS(field, _prefab_TabBtnGroupView, _tabBtns);
}

void TabBtnGroupView::Init(std::span<const ShopTab> tabs, const TabHandler& onClick) {
  if (tabs.empty()) return Log::Error("[Shop.TabBtnGroupView.Init] 서브 카테고리 목록이 없습니다.");
  for (const ShopTab& tab : tabs) {
    if (TabBtnView* view = ObjectUtil::Instantiate(_prefab_TabBtnGroupView, &Owner())) {
      view->Init(tab.color, tab.subCategory, onClick);
    } else {
      Log::Error("[Shop.TabBtnGroupView.Init] 탭 버튼 생성에 실패했습니다. subCategory: {}", EnumName(tab.subCategory));
    }
  }
}

void TabContentsGroupView::Describe(Fields<TabContentsGroupView>& field) { ENGINE_FIELDS(field, _orgContentsView); }

void TabContentsGroupView::Init(std::span<const ShopTab> tabs, const ShopSetup& setup) {
  if (tabs.empty()) return Log::Error("[Shop.TabcontentsGroupView.Init] 컨텐츠 목록이 없습니다.");
  for (const ShopTab& tab : tabs) {
    TabContentsView* view = ObjectUtil::Instantiate(_orgContentsView, &Owner());
    if (!view) {
      Log::Error(
          "[Shop.TabContentsGroupView.Init] 다음 서브 카테고리의 TabContentsView 를 생성하지 못했습니다. subCategory: "
          "{}",
          EnumName(tab.subCategory));
      continue;
    }
    // A second tab with the same subcategory would take over the entry, leaving the earlier view
    // built but hidden.
    _contenstViewSet[tab.subCategory] = view;
    view->Init(tab, setup);
    // Each view starts hidden, until SetSubCategory picks it.
    Show(view, false);
  }
  // This one is only the pattern for the copies and is given no items itself.
  Show(_orgContentsView, false);
}

void TabContentsGroupView::SetSubCategory(EShopSubCategory subCategory) {
  Show(_currentContentsView, false);
  // A subcategory without a view leaves none shown. Looking it up with operator[] would add an
  // empty entry to the map.
  const auto found = _contenstViewSet.find(subCategory);
  _currentContentsView = found == _contenstViewSet.end() ? nullptr : found->second.Get();
  Show(_currentContentsView, true);
}

}  // namespace Quorbit::Shop::UI
