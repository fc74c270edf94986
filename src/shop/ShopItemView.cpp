/*
 * Draws one cell of the shop: icon, background, offer, equipped mark and focus frame. Init ties
 * the cell to an item, and RefreshView works out its look again from the purchase and equipment
 * data, so it has to be called after either changes. The cells share SelectedItemView, through
 * which a newly equipped cell updates the mark of the previous one. Clicks go to the handler given
 * to Init.
 */
#include "shop/ShopItemView.h"

#include "app/localize/LocaleHelper.h"
#include "app/save/User.h"
#include "battle/flow/BlendOver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/ShadowRewardManager.h"
#include "shop/AudioHelper.h"
#include "shop/PurchaseManager.h"

using namespace Engine;
using Korvel::Core::User;
using Korvel::Localize::LocaleHelper;
using Korvel::Statics::LocaleKey;

namespace Quorbit::Shop::UI {
namespace {

constexpr float UNOWNED_ALPHA = 0.5f;

// An item outside the two categories counts as not equipped.
bool IsEquipped(const ShopItem& item) {
  if (item.MainCategoryEnum == EShopMainCategory::Skin) return item.item_id == User::Skin();
  return item.MainCategoryEnum == EShopMainCategory::Weapon && item.item_id == User::Item();
}

/// "1/3": the videos watched, of those that the item takes.
std::string VideoProgress(const ShopItem& item) {
  // Once a record exists its own Cost is used, so the total still matches the payments if the
  // table has changed. Before that it shows, for example, 0/3 from the row.
  const PaymentData* data = PurchaseManager::Instance().GetPaymentData(&item);
  return fmt::format("{}/{}", data ? data->AmountPayment : 0, data ? data->Cost : item.cost);
}

}  // namespace

void ShopItemView_Base::Describe(Fields<ShopItemView_Base>& field) {
  ENGINE_FIELDS(field, BTN_Self, GO_BG_StyleA, GO_BG_StyleB, GO_BG_StyleB_2, GO_BG_NotBuyStyleA, GO_BG_NotBuyStyleB,
                GO_Selected, GO_AdsCostBox, IMG_Icon, IMG_LockedStyleA, IMG_LockedStyleB, IMG_Focus, TMP_AdsCost,
                TMP_ComingSoon);
}

void ShopItemView::Init(const Shop::ShopItem& shopItem, ItemHandler onClickSelf) {
  // Keeps just the address, so the row must outlive the cell.
  _shopItem = &shopItem;
  _onClickSelf = std::move(onClickSelf);
  IMG_Icon->SetPicture(Korvel::Statics::ItemExtension::GetThumbnailSprite(_shopItem));
  LocaleHelper::Localize(TMP_ComingSoon, LocaleKey::SHOP_COMING_SOON);
  RefreshView();
}

void ShopItemView::RefreshView() {
  // The other Refresh methods read this value, so it has to be settled before they are called.
  _isPurchased = PurchaseManager::Instance().IsPurchasedItem(_shopItem);
  const bool isComingSoon = !_isPurchased && _shopItem->CostTypeEnum == EShopCostType::ComingSoon;

  Show(TMP_ComingSoon, isComingSoon);
  // An item without a thumbnail hides the image instead of showing an empty one.
  Show(IMG_Icon, !isComingSoon && IMG_Icon->Picture());
  IMG_Icon->SetColor(Color::White().WithAlpha(_isPurchased ? 1 : UNOWNED_ALPHA));
  // Refreshing also stops a running fade and drops the focus frame.
  SetVisibleFocusImmediate(false);
  RefreshBackground();
  RefreshOffer();
  RefreshSelectImage();
}

// Exactly one of the five backgrounds is shown. An owned Special weapon, for instance, gets
// GO_BG_StyleB_2 alone.
void ShopItemView::RefreshBackground() {
  const bool isSpecial = _shopItem->SubCategoryEnum == EShopSubCategory::Special;
  const bool isSkin = _shopItem->MainCategoryEnum == EShopMainCategory::Skin;
  Show(GO_BG_StyleA, _isPurchased && !isSpecial);
  Show(GO_BG_StyleB, _isPurchased && isSpecial && isSkin);
  Show(GO_BG_StyleB_2, _isPurchased && isSpecial && !isSkin);
  Show(GO_BG_NotBuyStyleA, !_isPurchased && !isSpecial);
  Show(GO_BG_NotBuyStyleB, !_isPurchased && isSpecial);
}

// A ShadowReward item is locked until its silhouette is full and then offers itself through the
// same box as a video item. Owned items show neither lock nor box.
void ShopItemView::RefreshOffer() {
  const bool takesVideos = !_isPurchased && _shopItem->CostTypeEnum == EShopCostType::Ads;
  const bool takesSilhouette = !_isPurchased && _shopItem->CostTypeEnum == EShopCostType::ShadowReward;
  const bool isClaimable = takesSilhouette && ShadowReward::ShadowRewardManager::Instance().IsFull(*_shopItem);
  const bool isLocked = takesSilhouette && !isClaimable;
  const bool isSpecial = _shopItem->SubCategoryEnum == EShopSubCategory::Special;

  Show(IMG_LockedStyleA, isLocked && !isSpecial);
  Show(IMG_LockedStyleB, isLocked && isSpecial);
  Show(GO_AdsCostBox, takesVideos || isClaimable);
  // A single video reads as free, as does a claimable silhouette; with a cost of 2 or more the
  // progress is shown. In other cases the text stays as it was, since its box is hidden.
  if (isClaimable || (takesVideos && _shopItem->cost == 1)) {
    LocaleHelper::Localize(TMP_AdsCost, LocaleKey::SHOP_ITEM_VIEW_ADS_FREE);
  } else if (takesVideos) {
    TMP_AdsCost->SetText(VideoProgress(*_shopItem));
  }
}

void ShopItemView::RefreshSelectImage() {
  const bool isSelected = IsEquipped(*_shopItem);
  Show(GO_Selected, isSelected);
  // Without the second test the cell would go on to treat itself as the previous selection.
  if (!isSelected || SelectedItemView.Get() == this) return;

  // Only its mark: two rows may sell one item, and each would hand the selection back to the other.
  if (SelectedItemView) Show(SelectedItemView->GO_Selected, IsEquipped(*SelectedItemView->_shopItem));
  SelectedItemView = this;
}

void ShopItemView::ShowOpenFx() {
  if (auto* animator = BTN_Self->Owner().Get<Animator>()) animator->SetTrigger("Pressed");
}

// The old fade is stopped first, or it would go on changing the alpha set here. White also undoes
// a half-finished fade.
void ShopItemView::SetVisibleFocusImmediate(bool visible) {
  _coSetVisibleFocus.Stop();
  _isFocused = visible;
  IMG_Focus->SetColor(Color::White());
  Show(IMG_Focus, visible);
}

void ShopItemView::SetVisibleFocus(bool visible, float duration) {
  // The roulette goes on while its tab is out of sight.
  if (!Owner().IsActive()) return SetVisibleFocusImmediate(visible);
  _coSetVisibleFocus.Stop();
  // Set before the routine starts, because the routine takes its target from it.
  _isFocused = visible;
  _coSetVisibleFocus = StartRoutine(Co_SetVisibleFocus(duration));
}

Routine ShopItemView::Co_SetVisibleFocus(float duration) {
  // Starts from the present alpha, so a fade cut off at 0.4 goes on from 0.4 without a jump.
  const float from = IMG_Focus->GetColor().a;
  const float to = _isFocused ? 1 : 0;
  // Shown even when fading out, as the frame has to be visible while its alpha falls.
  Show(IMG_Focus, true);
  co_await BlendOver(duration, Time::Delta, [this, from, to](float t) { IMG_Focus->SetAlpha(Lerp(from, to, t)); });
  // After a fade-out the image is switched off, not left on at zero alpha.
  Show(IMG_Focus, _isFocused);
}

/// A change of tab cuts a fade short, which must not leave the frame half seen.
void ShopItemView::OnDisable() { SetVisibleFocusImmediate(_isFocused); }

void ShopItemView::OnButtonEvent(Button& button) {
  // Events from other buttons are ignored, so they cause neither feedback nor a selection.
  if (&button != BTN_Self) return;
  PlayButtonFeedback();
  if (_onClickSelf) _onClickSelf(*this);
}

}  // namespace Quorbit::Shop::UI
