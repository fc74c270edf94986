/*
 * Opens and leaves the shop's scene, with the scene change made in the callback of the full-screen
 * loading blind. A flag lets one opening through until ExitShop resets it. ShowShop passes its
 * arguments by way of UIMain's static OpenParam.
 */
#include "shop/ShopHelper.h"

#include "app/ads/AdsHelper.h"
#include "app/statics/RemoteConfig.h"
#include "engine/core/Random.h"
#include "engine/resources/Scenes.h"
#include "foundation/ui/SimpleLoading.h"
#include "shop/ShopItemView.h"
#include "shop/UIMain.h"

using namespace Engine;
using namespace Korvel::Statics;
using KorvelAssets::Loading::SimpleLoading;

namespace Quorbit::Shop {
namespace {

bool _isOpenedShop = false;

void ExitShop() {
  // Cleared before the blind is asked for, so ShowShop accepts a new call from here on.
  _isOpenedShop = false;
  UI::ShopItemView::ClearSelectedItemView();
  SimpleLoading::Instance().ShowFullScreen(UI::UIMain::BLIND_FADE, [] {
    Scenes::Load("GameScene");
    ShopHelper::OnExitShop();
  });
}

}  // namespace

void ShopHelper::ShowShop(EShopMainCategory mainCategory, int shownItemId) {
  const ShopItem* item = ShopItem::GetShopItemWithItemId(mainCategory, shownItemId);
  if (item) ShowShop(mainCategory, item->SubCategoryEnum, shownItemId);
}

void ShopHelper::ShowShop(EShopMainCategory mainCategory, EShopSubCategory subCategory, int shownItemId) {
  if (std::exchange(_isOpenedShop, true)) return;
  SimpleLoading::Instance().ShowFullScreen(UI::UIMain::BLIND_FADE, [=] {
    using OpenParam = UI::UIMain::OpenParam;
    // The parameters are set ahead of Scenes::Load, so they are in place when the scene starts.
    OpenParam::MainCategoryEnum = mainCategory;
    OpenParam::SubCategoryEnum = subCategory;
    OpenParam::ShownItemId = shownItemId;
    OpenParam::DoneCallback = ExitShop;
    Scenes::Load("Shop");
  });
}

void ShopHelper::OnExitShop() {
  constexpr int DRAWS = 1000;
  const auto draw = static_cast<float>(Random::Shared().Range(0, DRAWS));
  // Compares a share with a draw out of 1000: at 0.25 the left side is 250, so a draw of 100 shows
  // the advert and 600 does not.
  if (GetRemoteConfigFloat(RemoteConfig::IS_P_SHOP) * DRAWS >= draw) {
    KorvelAssets::Common::AdsHelper::ShowInterstitial_OnExitShop();
  }
}

}  // namespace Quorbit::Shop
