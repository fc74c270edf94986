#pragma once

#include <map>

#include "shop/ShopViews.h"

namespace Quorbit::Shop::UI {

class TabContentsView;

using TabHandler = std::function<void(EShopSubCategory)>;

class TabBtnView_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<TabBtnView_Base>& field);

  Engine::Ref<Engine::Button> BTN_Self;
  Engine::Ref<Engine::Image> IMG_bg;
  Engine::Ref<Engine::Text> TMP_TabTitle;
};

/// A tab's button, in the colour of its panel.
class TabBtnView final : public TabBtnView_Base {
 public:
  void Init(Engine::Color color, EShopSubCategory subCategory, TabHandler onClick);
  EShopSubCategory SubCategoryEnum() const { return _subCategory; }

  void OnButtonEvent(Engine::Button& button) override;

 private:
  TabHandler _onClickSubCategoryTabBtn;
  EShopSubCategory _subCategory = EShopSubCategory::Unknown;
};

/// The row of tab buttons.
class TabBtnGroupView final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<TabBtnGroupView>& field);

  void Init(std::span<const ShopTab> tabs, const TabHandler& onClick);
  /// The buttons have no selected look: the open tab is the one whose colour the panel has.
  void SetSubCategory(EShopSubCategory) {}

 private:
  Engine::Ref<TabBtnView> _prefab_TabBtnGroupView;
  std::vector<Engine::Ref<TabBtnView>> _tabBtns;  // Any that the scene places itself; `Init` leaves them alone.
};

/// The contents of all the tabs, of which one is shown.
class TabContentsGroupView final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<TabContentsGroupView>& field);

  void Init(std::span<const ShopTab> tabs, const ShopSetup& setup);
  void SetSubCategory(EShopSubCategory subCategory);

 private:
  Engine::Ref<TabContentsView> _orgContentsView;  // In the scene, and copied for each tab.

  std::map<EShopSubCategory, Engine::Ref<TabContentsView>> _contenstViewSet;
  Engine::Ref<TabContentsView> _currentContentsView;
};

}  // namespace Quorbit::Shop::UI
