#pragma once

#include "app/ads/WatchVideo.h"
#include "shop/ShopViews.h"

namespace Engine {
class Sound;
}

namespace Quorbit::Shop::UI {

class BottomView;
class ModelController;
class ModelView;
class TopView;

class UIMain_Base : public Korvel::UIv2::UIBase {};

/// The root of the shop's scene. It decides what a press does: equip, pay by video, claim a silhouette, buy at random
/// or earn coins. One such action runs at a time.
class UIMain final : public UIMain_Base {
 public:
  /// How the scene is to open. `ShopHelper` leaves it here before the scene is loaded.
  struct OpenParam {
    static inline EShopMainCategory MainCategoryEnum = EShopMainCategory::Unknown;
    static inline EShopSubCategory SubCategoryEnum = EShopSubCategory::Unknown;
    static inline int ShownItemId = -1;
    static inline std::function<void()> DoneCallback;  // Leaves the shop.
  };

  /// Seconds in which the blind closes and opens around a change of scene.
  static constexpr float BLIND_FADE = 0.25f;

  static void Describe(Engine::Fields<UIMain>& field);

  const Engine::Ref<UI::BottomView>& BottomView() const { return _bottomView; }

 private:
  void OnFirstFrame() override;
  void Init();
  /// False when another action holds the lock.
  bool TryLock() { return !std::exchange(_lockedButtons, true); }

  void OnClickExit();
  void OnClickShopItemView(ShopItemView& itemView);
  void OnClickShadowRewardShopItem(ShopItemView& itemView);
  void OnClickAds(const DoneCallback& doneCallback);
  void OnClickBuyRandomItem(const ItemViewList& itemViewList, const DoneCallback& doneCallback);

  /// False for an item that is not owned.
  bool TryEquipItem(const ShopItem& shopItem);
  void PayByVideo(ShopItemView& itemView, const std::function<void(const VideoAnswer&)>& payment);
  /// Shows a new item as owned, and puts it on the turntable.
  void Reveal(ShopItemView& itemView);
  Engine::Routine Co_BuyRandomDirecting(ItemViewList itemViewList, int purchasedIndex);

  Engine::Ref<TopView> _topView;
  Engine::Ref<UI::BottomView> _bottomView;
  Engine::Ref<ModelView> _modelView;
  Engine::Ref<ModelController> _modelController;
  std::shared_ptr<Engine::Sound> _ac_Roullet, _ac_GetItem, _ac_BtnTouch;

  bool _isInited = false;
  bool _lockedButtons = false;
};

}  // namespace Quorbit::Shop::UI
