#pragma once

#include "rewards/ChestItemView.h"

class CoinHud;

namespace Quorbit::GoldKeyReward::UI {

class GoldKeyView_Base : public Korvel::UIv2::UIBase {
 public:
  struct BestPrizeWeapon {
    static void Describe(Engine::Fields<BestPrizeWeapon>& field);

    Engine::Ref<Engine::Object> GO_Self;
    Engine::Ref<Engine::Rect> RTF_Self;
    Engine::Ref<Engine::Image> IMG_WeaponIcon;
  };
  struct BossTicket {
    static void Describe(Engine::Fields<BossTicket>& field);

    Engine::Ref<Engine::Object> GO_Self;
    Engine::Ref<Engine::Rect> RTF_Self;
    Engine::Ref<Engine::Text> TMP_TicketAmount;
  };

  static void Describe(Engine::Fields<GoldKeyView_Base>& field);

 protected:
  BestPrizeWeapon CLS_BestPrizeWeapon;
  BossTicket CLS_BossTicket;
  Engine::Ref<Engine::Button> BTN_GetMoreKeys, BTN_NoThanks;
  Engine::Ref<Engine::Object> GO_keys;
  Engine::Ref<Engine::Text> TMP_Title, TMP_TapchooseToOpen, TMP_GetMoreKeysCaption, TMP_NoThanksCaption, TMP_Coin,
      TMP_FXCoin;
};

/// The treasure room: nine chests, three keys, and three more keys for each video.
class GoldKeyView final : public GoldKeyView_Base {
 public:
  static void Describe(Engine::Fields<GoldKeyView>& field);

  /// Deals and prepares the screen; the caller then activates it.
  void Init(std::function<void()> onHideCallback);
  /// Closing uses up all the keys that the player has gathered.
  void Hide();

  void OnButtonEvent(Engine::Button& button) override;

 private:
  void InitBestPrizeView();
  void InitChestItemViews();
  /// Hands out a set of keys, in place of the offer.
  void InitKeyViews();
  void RefreshKeyViews();
  void OnClickChestBox(ChestItemView& chest, const ChestItemView::Completion& onComplete);
  void Grant(const GoldKeyManager::RewardInfo& reward, const ChestItemView& chest);
  void OnClickGetMoreKeys();
  void RevealLockedChests();
  Engine::Routine Co_ButtonDirecting();
  Engine::Routine Co_Hide();

  std::vector<Engine::Ref<ChestItemView>> _chestItemViews;
  std::vector<Engine::Ref<KeyItemView>> _keyItemViews;
  Engine::Ref<CoinHud> _coinHud;
  std::function<void()> _onHideCallback;
  bool _lockedButtons = false;
  int _keyAmount = 0;
  int _openedBoxCount = 0;  // Also the index of the next reward.
  Engine::RoutineHandle _coBtnDirecting;
};

}  // namespace Quorbit::GoldKeyReward::UI
