/*
 * Runs one tab of the shop: splits its items into pages of up to six, lays them side by side under
 * one root, and slides that root to turn them. Init builds the pages; from then on
 * _contentsViewIndex says which page is in view, and the arrows, the price and the random buy
 * candidates are worked out from it. Presses of the buy and video buttons go to the handlers from
 * ShopSetup, with a callback that refreshes the buttons. During a slide _lockedButtons makes the
 * tab ignore presses.
 */
#include "shop/TabContentsView.h"

#include "app/localize/LocaleHelper.h"
#include "app/save/User.h"
#include "app/statics/RemoteConfig.h"
#include "battle/flow/BlendOver.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "foundation/util/ObjectUtil.h"
#include "foundation/util/tessel/Texts.h"
#include "lobby/CoinHud.h"
#include "shop/AudioHelper.h"
#include "shop/ContentsView.h"
#include "shop/PurchaseManager.h"
#include "shop/ShopItemView.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Localize::LocaleHelper;

namespace Quorbit::Shop::UI {
namespace {

constexpr float SLIDE_DURATION = 0.25f;
constexpr float DISABLED_ALPHA = 0.5f;

void EnableArrow(Button& button, Image& image, bool isEnabled) {
  button.SetInteractable(isEnabled);
  image.SetColor(Color::White().WithAlpha(isEnabled ? 1 : DISABLED_ALPHA));
}

// Pages sit 700 apart: page 2 is at 1400, and the root moves to -1400 to bring it into view.
float PageX(size_t index) { return TabContentsView::CONTENTS_DIST * static_cast<float>(index); }

}  // namespace

const char* AdsRewardCoinKey(EShopMainCategory mainCategory) {
  if (mainCategory == EShopMainCategory::Skin) return RemoteConfig::SHOP_SKIN_ADS_REWARDCOIN;
  return mainCategory == EShopMainCategory::Weapon ? RemoteConfig::SHOP_WEAPON_ADS_REWARDCOIN : nullptr;
}

void TabContentsView_Base::Describe(Fields<TabContentsView_Base>& field) {
  ENGINE_FIELDS(field, BTN_BuyRandom, BTN_ToBeforeList, BTN_BuyRandomItemLocked, BTN_AdsMoreCoin, BTN_ToNextList,
                GO_BuyRandomItemBtns, GO_SpecialMessage, IMG_bg, IMG_ToBeforeList, IMG_ToNextList, RTF_ContentsViewRoot,
                TMP_AdsMoreCoin, TMP_AdsMoreCoinValue, TMP_BuyRandomCost, TMP_SpecialMessage, TMP_BuyRandom,
                TMP_BuyRandomLocked, TMP_BuyRandomCostLocked);
}

void TabContentsView::Describe(Fields<TabContentsView>& field) {
  field.Base<TabContentsView_Base>();
  ENGINE_FIELDS(field, _prefab_ContentsView, _moveContentsCurve);
}

void TabContentsView::Init(const ShopTab& tab, const ShopSetup& setup) {
  // Returns before anything is stored, so such a tab has no pages and no handlers.
  if (tab.items.empty()) {
    Log::Error("[Shop.TabContentsView.Init] 해당 카테고리의 아이템 목록이 존재하지 않습니다. subCategory: {}",
               EnumName(tab.subCategory));
    return Owner().SetActive(false);
  }
  _onClickBuyRandom = setup.onClickBuyRandom;
  _onClickAdsMoreCoin = setup.onClickAds;
  _coinHud = setup.coinHud;
  _mainCategory = setup.mainCategory;
  _subCategory = tab.subCategory;
  AimCoinBurst();
  IMG_bg->SetColor(tab.color);

  CreateContentsViewList(tab.items, setup);
  // The index is 0 unless a page claimed the opening place while the list was built.
  SetItemIndexTab(_contentsViewIndex);
  // One page has no neighbour, so both arrows go; with more, the arrow at either end is only
  // dimmed.
  Show(BTN_ToBeforeList, _contentsViews.size() != 1);
  Show(BTN_ToNextList, _contentsViews.size() != 1);

  LocaleHelper::Localize(TMP_BuyRandom, LocaleKey::SHOP_BTN_RANDOM_TITLE);
  LocaleHelper::Localize(TMP_BuyRandomLocked, LocaleKey::SHOP_BTN_RANDOM_TITLE);
  LocaleHelper::Localize(TMP_AdsMoreCoin, LocaleKey::SHOP_BTN_ADS_TITLE);
}

/// A change of tab may have cut a slide short, and coins may have come or gone on the other tab.
void TabContentsView::OnEnable() {
  _lockedButtons = false;
  if (!_contentsViews.empty()) SetItemIndexTab(_contentsViewIndex);
}

void TabContentsView::CreateContentsViewList(std::span<const ShopItem* const> items, const ShopSetup& setup) {
  // Fourteen items make pages of 6, 6 and 2: at first = 12 only two are left, and min keeps
  // subspan inside the list.
  for (size_t first = 0; first < items.size(); first += ITEM_COUNT_MAX) {
    ContentsView* page = Korvel::Util::ObjectUtil::Instantiate(_prefab_ContentsView, &RTF_ContentsViewRoot->Owner());
    if (!page) {
      Log::Error("[Shop.TabContentsView.CreateContentsViewList] 뷰를 생성하지 못했습니다. index: {}",
                 first / ITEM_COUNT_MAX);
      continue;
    }
    // Counts the pages that were made, not the turns of the loop, so one that fails leaves no gap
    // in the row.
    const size_t index = _contentsViews.size();
    page->Init(items.subspan(first, std::min(ITEM_COUNT_MAX, items.size() - first)), {PageX(index), 0}, setup);
    if (page->HasFirstShownItem()) _contentsViewIndex = static_cast<int>(index);
    _contentsViews.emplace_back(page);
  }
}

void TabContentsView::SetItemIndexTab(int index) {
  _contentsViewIndex = index;
  RTF_ContentsViewRoot->SetAnchoredPosition({-PageX(index), RTF_ContentsViewRoot->AnchoredPosition().y});
  RefreshMoveContentsViewBtns();
  RefreshBuyRandomItemBtns();
}

void TabContentsView::RefreshMoveContentsViewBtns() {
  EnableArrow(*BTN_ToBeforeList, *IMG_ToBeforeList, HasPage(_contentsViewIndex - 1));
  EnableArrow(*BTN_ToNextList, *IMG_ToNextList, HasPage(_contentsViewIndex + 1));
}

void TabContentsView::RefreshBuyRandomItemBtns() {
  const ShopItem* first = FirstItem();
  const EShopCostType costType = first ? first->CostTypeEnum : EShopCostType::Unknown;
  Show(GO_SpecialMessage, costType == EShopCostType::Ads);
  Show(GO_BuyRandomItemBtns, costType != EShopCostType::Ads);
  if (const char* key = AdsRewardCoinKey(MainCategoryEnum()))
    TMP_AdsMoreCoinValue->SetText("+" + GetRemoteConfigValue(key));

  const bool sellsAtRandom = costType == EShopCostType::RandomGroup;
  const int price = sellsAtRandom ? PurchaseManager::Instance().GetRandomBuyCost(first) : 0;
  // Having exactly the price is enough. With 500 coins and a price of 500 the buy button shows;
  // with 499, or with no candidate left, its locked twin shows the same price. Pages not sold at
  // random show neither.
  const bool canBuy = sellsAtRandom && Korvel::Core::User::Coin() >= price && !Candidates().empty();
  Show(BTN_BuyRandom, canBuy);
  Show(BTN_BuyRandomItemLocked, sellsAtRandom && !canBuy);
  const std::string priceText = tesselExtension::SetFormat(price, TextFormatType::Number);
  TMP_BuyRandomCost->SetText(priceText);
  TMP_BuyRandomCostLocked->SetText(priceText);
}

const ShopItem* TabContentsView::FirstItem() const {
  const ShopItemView* view =
      HasPage(_contentsViewIndex) ? _contentsViews[_contentsViewIndex]->FirstItemView() : nullptr;
  return view ? view->ShopItem() : nullptr;
}

ItemViewList TabContentsView::Candidates() const {
  const ShopItem* first = FirstItem();
  if (!first) return {};

  ItemViewList candidates = _contentsViews[_contentsViewIndex]->ShopItemViewList();
  // Keeps the cells that share the first item's cost, since the price on the button is worked out
  // from that item, and drops those already owned. The order of the page is kept.
  std::erase_if(candidates, [first](const Ref<ShopItemView>& view) {
    const ShopItem* item = view->ShopItem();
    return item->CostTypeEnum != EShopCostType::RandomGroup || item->cost != first->cost ||
           PurchaseManager::Instance().IsPurchasedItem(item);
  });
  return candidates;
}

void TabContentsView::AimCoinBurst() {
  if (_coinHud) _coinHud->SetSpreadCenter_WorldPosition_WithoutZ(BTN_AdsMoreCoin->Owner().Position());
}

void TabContentsView::OnButtonEvent(Button& button) {
  if (_lockedButtons || &button == BTN_BuyRandomItemLocked) return;
  PlayButtonFeedback();

  // A purchase or a video may end after this tab is gone, so the callback holds a Ref and checks
  // it first.
  const DoneCallback refresh = [self = Ref(this)] {
    if (self) self->RefreshBuyRandomItemBtns();
  };
  if (&button == BTN_ToBeforeList) {
    TurnPage(-1);
  } else if (&button == BTN_ToNextList) {
    TurnPage(1);
  } else if (&button == BTN_BuyRandom) {
    _onClickBuyRandom(Candidates(), refresh);
  } else if (&button == BTN_AdsMoreCoin) {
    AimCoinBurst();  // The button moves to the middle on a page that has no other.
    _onClickAdsMoreCoin(refresh);
  }
}

void TabContentsView::TurnPage(int step) {
  if (!HasPage(_contentsViewIndex + step)) return;
  // Set before the slide starts, as the routine takes its target from it.
  _contentsViewIndex += step;
  StartRoutine(Co_MoveContents());
}

Routine TabContentsView::Co_MoveContents() {
  // The index already names the new page while the buttons still show the old one's price; a buy
  // now would draw from the wrong page.
  _lockedButtons = true;
  const Vec2 begin = RTF_ContentsViewRoot->AnchoredPosition();
  const Vec2 end(-PageX(_contentsViewIndex), begin.y);
  co_await BlendOver(SLIDE_DURATION, Time::Delta, [this, begin, end](float t) {
    RTF_ContentsViewRoot->SetAnchoredPosition(Lerp(begin, end, _moveContentsCurve.Evaluate(t)));
  });
  // Lands exactly on the page whatever the curve's last value, and only now brings the arrows and
  // price up to date.
  SetItemIndexTab(_contentsViewIndex);
  _lockedButtons = false;
}

}  // namespace Quorbit::Shop::UI
