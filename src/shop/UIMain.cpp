/*
 * Runs the shop scene: sets up its views and decides what their presses do. The first frame makes
 * sure the user is loaded and calls Init, which hands the views a ShopSetup of handlers bound to
 * this object. A pressed cell is equipped if owned, and otherwise leads to a video or a toast; a
 * random buy is paid first and then played out as a roulette over the candidate cells. These paths
 * share _lockedButtons, so that a press does not start a second purchase or video while one is
 * under way.
 */
#include "shop/UIMain.h"

#include "app/ads/AdManager.h"
#include "app/ads/AdsHelper.h"
#include "app/localize/Locale.h"
#include "app/save/User.h"
#include "app/services/HapticUtil.h"
#include "app/statics/RemoteConfig.h"
#include "battle/player/CharacterLooks.h"
#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Scenes.h"
#include "foundation/ui/SimpleLoading.h"
#include "foundation/ui/ToastMessage.h"
#include "rewards/ShadowRewardManager.h"
#include "shop/AudioHelper.h"
#include "shop/BottomView.h"
#include "shop/ModelPreview.h"
#include "shop/PurchaseManager.h"
#include "shop/ShopItemView.h"
#include "shop/TabContentsView.h"
#include "shop/TopView.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Ads::AdManager;
using Korvel::Core::User;
using Quorbit::Common::HapticPattern;
using Quorbit::Common::HapticUtil;

namespace Quorbit::Shop::UI {
namespace {

using Clip = AudioHelper::EAudioClipType;

constexpr int DEFAULT_ADS_REWARD_COIN = 500;

/// A stretch of the roulette.
struct RoulettePhase {
  float pace;  // Each hop lasts this many times the one before.
  bool fades;  // The frame fades through the second half of a hop.
};
// A hop starts at 0.4 s and loses a quarter each time, down to 0.071 s (0.4 * 0.75^6) for the six
// hops of the middle phase; then it grows by a third each time, to a last hop of 0.3 s. The
// eighteen hops take about 2.7 s.
constexpr RoulettePhase ROULETTE_PHASES[] = {{0.75f, true}, {1, false}, {4.0f / 3, true}};
constexpr int HOPS_PER_PHASE = 6;
constexpr float FIRST_HOP = 0.4f;  // seconds
constexpr float LANDING = 1;

// Draws until the index differs from current, so the frame never stays on one cell for two hops.
// With current = -1 the first draw is taken. The count must be at least 2: with a single cell at
// index 0 the loop would not end.
int DrawOtherIndex(int count, int current) {
  int index = current;
  while (index == current) index = Random::Shared().Range(0, count);
  return index;
}

void HopOnto(ShopItemView& itemView, HapticPattern haptic) {
  itemView.SetVisibleFocusImmediate(true);
  HapticUtil::Haptic(haptic);
  AudioHelper::PlaySFX(Clip::Roullet);
}

void Toast(std::string_view key) { KorvelAssets::ToastMessage::Show(ExtensionMethod::Locale(key)); }

/// A new player wears the starter pack without the record saying so.
void CheckSkinData() {
  if (User::Skin() == -1) User::SetSkin(GetRemoteConfigInt(RemoteConfig::STARTERPACK_SKIN));
  if (User::Item() == -1) User::SetItem(GetRemoteConfigInt(RemoteConfig::STARTERPACK_WEAPON));
}

int AdsRewardCoin(EShopMainCategory mainCategory) {
  const char* key = AdsRewardCoinKey(mainCategory);
  const int amount = key ? GetRemoteConfigInt(key) : 0;
  // An unknown category and a remote value of 0 both give the default of 500 coins.
  return amount != 0 ? amount : DEFAULT_ADS_REWARD_COIN;
}

}  // namespace

void UIMain::Describe(Fields<UIMain>& field) {
  ENGINE_FIELDS(field, _topView, _bottomView, _modelView, _modelController, _ac_Roullet, _ac_GetItem, _ac_BtnTouch);
}

void UIMain::OnFirstFrame() {
  // Comes before Init, which reads the worn skin and weapon from the user's record.
  if (!User::IsInitialize()) User::Init();
  if (!std::exchange(_isInited, true)) Init();
  KorvelAssets::Loading::SimpleLoading::Instance().HideFullScreen(BLIND_FADE);
  if (!AdManager::IsInterstitialReady()) AdManager::LoadInterstitial();
}

void UIMain::Init() {
  const EShopMainCategory mainCategory = OpenParam::MainCategoryEnum;
  if (mainCategory == EShopMainCategory::Unknown) {
    Log::Error(
        "[Shop.UIMain.Start] 지원하지 않는 MainCategory 입니다. 상점 씬 을 ShopHelper 를 통해서 들어왔는지 확인해 "
        "주세요.");
    Scenes::Load("GameScene");
    return;
  }
  AudioHelper::AddClip(Clip::Roullet, _ac_Roullet);
  AudioHelper::AddClip(Clip::GetItem, _ac_GetItem);
  AudioHelper::AddClip(Clip::Button, _ac_BtnTouch);
  CheckSkinData();

  _topView->Init([this] { OnClickExit(); });
  // The handlers hold a plain pointer to this object, so the views must not call them once it is
  // gone.
  const ShopSetup setup{.mainCategory = mainCategory,
                        .shownItemId = OpenParam::ShownItemId,
                        .coinHud = _topView->CoinHud(),
                        .onClickItem = std::bind_front(&UIMain::OnClickShopItemView, this),
                        .onClickBuyRandom = std::bind_front(&UIMain::OnClickBuyRandomItem, this),
                        .onClickAds = std::bind_front(&UIMain::OnClickAds, this)};
  _bottomView->Init(OpenParam::SubCategoryEnum, setup);
  _modelView->Init(mainCategory);
  _modelController->Init(mainCategory);
  // Stays below the set-up of the views, since it points to a cell; null if the equipped item has
  // none, and then no model is shown here.
  if (ShopItemView::SelectedItemView) _modelController->ShowModel(ShopItemView::SelectedItemView->ShopItem());
}

/// The lock is never released: the scene is about to go.
void UIMain::OnClickExit() {
  if (TryLock() && OpenParam::DoneCallback) OpenParam::DoneCallback();
}

bool UIMain::TryEquipItem(const ShopItem& shopItem) {
  if (!PurchaseManager::Instance().IsPurchasedItem(&shopItem)) return false;
  if (!Common::EquipHelper::TryEquip(shopItem.MainCategoryEnum, shopItem.item_id)) {
    Log::Error("[Shop.UIMain.OnClickShopItemView] 지원하지 않는 카테고리의 아이템 입니다. mainCategory: {}",
               EnumName(shopItem.MainCategoryEnum));
    return false;
  }
  User::Save();
  return true;
}

void UIMain::OnClickShopItemView(ShopItemView& itemView) {
  if (_lockedButtons) return;
  const ShopItem* item = itemView.ShopItem();
  if (TryEquipItem(*item)) {
    itemView.RefreshView();
    return _modelController->ShowModel(item);
  }

  // Items sold at random fall to the default: pressing their cell only brings a toast, since they
  // are bought through the page's random button.
  switch (item->CostTypeEnum) {
    case EShopCostType::ComingSoon: return Toast(LocaleKey::SHOP_TOAST_COMINGSOON);
    case EShopCostType::ShadowReward: return OnClickShadowRewardShopItem(itemView);
    case EShopCostType::Ads:
      return PayByVideo(itemView,
                        [item](const VideoAnswer& answer) { PurchaseManager::Instance().TryBuyByAds(item, answer); });
    default: return Toast(LocaleKey::SHOP_TOAST_NOT_BUY);
  }
}

void UIMain::OnClickShadowRewardShopItem(ShopItemView& itemView) {
  const ShopItem* item = itemView.ShopItem();
  const auto info =
      ShadowReward::ShadowRewardManager::Instance().TryGetShadowRewardInfo(item->MainCategoryEnum, item->item_id);
  if (!info) return;
  if (!info->IsFull()) return Toast(LocaleKey::SHOP_TOAST_SR_LOCKED);
  PayByVideo(itemView,
             [item](const VideoAnswer& answer) { PurchaseManager::Instance().TryBuyShadowReward(item, answer); });
}

void UIMain::PayByVideo(ShopItemView& itemView, const std::function<void(const VideoAnswer&)>& payment) {
  _lockedButtons = true;
  WatchVideo(*this, payment, [this, view = Ref(&itemView)](bool isPaid) {
    _lockedButtons = false;
    if (!isPaid) return;
    // Ownership is asked for again here: if the item cannot be equipped after the payment, its
    // cell is only redrawn, without haptics or sound.
    if (!TryEquipItem(*view->ShopItem())) return view->RefreshView();
    HapticUtil::Haptic(HapticPattern::Success);
    Reveal(*view);
  });
}

void UIMain::OnClickAds(const DoneCallback& doneCallback) {
  if (!TryLock()) return;
  WatchVideo(*this, KorvelAssets::Common::AdsHelper::ShowRewardedVideo_ShopGetMoreCoin,
             [this, doneCallback](bool isRewarded) {
               if (isRewarded) {
                 User::AddCoin(AdsRewardCoin(OpenParam::MainCategoryEnum));
                 User::Save();
               }
               // Runs with or without a reward, and after the coins are added, so the buttons are
               // judged by the new balance.
               doneCallback();
               _lockedButtons = false;
             });
}

void UIMain::OnClickBuyRandomItem(const ItemViewList& itemViewList, const DoneCallback& doneCallback) {
  if (itemViewList.empty() || _lockedButtons) return;
  std::vector<const ShopItem*> items;
  for (const auto& view : itemViewList) items.push_back(view->ShopItem());
  // The items follow the order of itemViewList, so the index that comes back fits both.
  const std::optional<int> purchasedIndex = PurchaseManager::Instance().TryBuyRandom(items);
  if (!purchasedIndex) return;

  // The buy button is refreshed at once, before the roulette, because the purchase has already
  // been made.
  doneCallback();
  if (items.size() > 1) {
    // The routine takes its list by value: the caller's may be a temporary that is gone while the
    // routine still waits between hops.
    StartRoutine(Co_BuyRandomDirecting(itemViewList, *purchasedIndex));
    return;
  }
  // With one candidate there is nothing to hop between, so it is equipped and revealed straight
  // away.
  TryEquipItem(*items.front());
  HapticUtil::Haptic(HapticPattern::Success);
  Reveal(*itemViewList.front());
  itemViewList.front()->ShowOpenFx();
}

/// The hops are only for show: the item is already bought and saved.
Routine UIMain::Co_BuyRandomDirecting(ItemViewList itemViewList, int purchasedIndex) {
  _lockedButtons = true;
  float hop = FIRST_HOP;
  int index = -1;
  for (const RoulettePhase& phase : ROULETTE_PHASES) {
    for (int i = 0; i < HOPS_PER_PHASE; ++i, hop *= phase.pace) {
      index = DrawOtherIndex(static_cast<int>(itemViewList.size()), index);
      HopOnto(*itemViewList[index], HapticPattern::LightImpact);
      if (phase.fades) {
        co_await Seconds(hop / 2);
        itemViewList[index]->SetVisibleFocus(false, hop / 2);
        co_await Seconds(hop / 2);
      } else {
        co_await Seconds(hop);
        itemViewList[index]->SetVisibleFocusImmediate(false);
      }
    }
  }

  const Ref<ShopItemView> bought = itemViewList[purchasedIndex];
  TryEquipItem(*bought->ShopItem());
  HopOnto(*bought, HapticPattern::Success);
  co_await Seconds(LANDING);
  Reveal(*bought);
  bought->ShowOpenFx();
  _lockedButtons = false;
}

// Callers equip the item first, so that the redrawn cell can show it as worn.
void UIMain::Reveal(ShopItemView& itemView) {
  itemView.RefreshView();
  _modelController->ShowModel(itemView.ShopItem());
  AudioHelper::PlaySFX(Clip::GetItem);
}

}  // namespace Quorbit::Shop::UI
