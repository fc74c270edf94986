/*
 * Enters the shop's components in the engine's resource registry by type.
 */
#include "shop/Register.h"

#include "engine/resources/Registry.h"
#include "shop/BottomView.h"
#include "shop/ContentsView.h"
#include "shop/ModelPreview.h"
#include "shop/ShopItemView.h"
#include "shop/TabContentsView.h"
#include "shop/Tabs.h"
#include "shop/TopView.h"
#include "shop/UIMain.h"

using namespace Engine;
using namespace Quorbit::Shop::UI;

namespace Quorbit {

void RegisterShop() {
  // This view and TopView are given a name as text, so renaming the class leaves that name as it
  // is.
  RegisterAs<BottomView>("ShopBottomView");
  Register<ContentsView>();
  Register<ModelController>();
  Register<ModelView>();
  Register<ShopItemView>();
  Register<TabBtnGroupView>();
  Register<TabBtnView>();
  Register<TabContentsGroupView>();
  Register<TabContentsView>();
  RegisterAs<TopView>("ShopTopView");
  Register<UIMain>();
}

}  // namespace Quorbit
