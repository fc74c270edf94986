#pragma once

#include <functional>
#include <vector>

#include "app/ads/WatchVideo.h"
#include "battle/Facades.h"
#include "engine/core/Curve.h"
#include "foundation/ui/UIBase.h"
#include "lobby/MainMenuStyle.h"
#include "lobby/SubPanel.h"

namespace Korvel::Statics {
struct CharacterColor;
}

namespace Quorbit::Lobby::UI {

class MiddleView_Base : public Korvel::UIv2::UIBase {
 public:
  struct MenuButton : SubPanel {
    static void Describe(Engine::Fields<MenuButton>& field);

    Engine::Ref<Engine::Button> BTN_Self;
  };
  struct ChangeColor : MenuButton {
    static void Describe(Engine::Fields<ChangeColor>& field);

    Engine::Ref<Engine::Rect> RTF_ColorTable;
    Engine::Ref<Engine::Text> TMP_Caption;
    std::vector<Engine::Ref<Engine::Image>> LIST_IMG_ColorPiece;  // In table order, 45 degrees apart.
  };
  struct Skin : MenuButton {
    static void Describe(Engine::Fields<Skin>& field);

    Engine::Ref<Engine::Animator> AMT_Alert;
    Engine::Ref<Engine::Text> TMP_Caption;
  };
  using Weapon = Skin;
  struct BossRaid : Skin {
    static void Describe(Engine::Fields<BossRaid>& field);

    Engine::Ref<Engine::Animator> AMT_BossTutorial;
  };
  struct GetCoin : MenuButton {
    static void Describe(Engine::Fields<GetCoin>& field);

    Engine::Ref<Engine::Text> TMP_GetCoinValue;
  };
  struct TimeRerward : MenuButton {
    static void Describe(Engine::Fields<TimeRerward>& field);

    Engine::Ref<Engine::Animator> AMT_Alert;
    Engine::Ref<Engine::Image> IMG_TimeBg;
    Engine::Ref<Engine::Text> TMP_LeftTime;
  };
  struct TimeRewardPopupDone : SubPanel {
    static void Describe(Engine::Fields<TimeRewardPopupDone>& field);

    Engine::Ref<Engine::Button> BTN_X2Get, BTN_Claim;
    Engine::Ref<Engine::Image> IMG_Dimd;
    Engine::Ref<Engine::Text> TMP_Title, TMP_TimeReward, TMP_X2Get, TMP_Claim;
  };
  struct TimeRewardPopupWait : SubPanel {
    static void Describe(Engine::Fields<TimeRewardPopupWait>& field);

    Engine::Ref<Engine::Button> BTN_Continue;
    Engine::Ref<Engine::Image> IMG_Dimd;
    Engine::Ref<Engine::Text> TMP_Title, TMP_Time, TMP_Description, TMP_Continue;
  };

  static void Describe(Engine::Fields<MiddleView_Base>& field);

 protected:
  ChangeColor CLS_ChangeColor;
  Skin CLS_Skin;
  Weapon CLS_Weapon;
  BossRaid CLS_BossRaid;
  GetCoin CLS_GetCoin;
  TimeRerward CLS_TimeRerward;
  TimeRewardPopupDone CLS_TimeRewardPopupDone;
  TimeRewardPopupWait CLS_TimeRewardPopupWait;
  Engine::Ref<Engine::Image> IMG_BossTutorialDimd;
};

/// The buttons on both sides of the hero: the colour wheel, the shop, the raid, and two gifts of coins.
class MiddleView final : public MiddleView_Base {
 public:
  using EMainMenuStyle = UI::EMainMenuStyle;

  static void Describe(Engine::Fields<MiddleView>& field);

  /// The callback takes the item on which the shop is to open.
  void Init(CoinHud* coinHud, std::function<void(EMainMenuStyle, int)> onClickMainMenu);
  /// Spins the wheel to a colour other than the present one, and reports its `CharacterColor` id.
  void ChangeSkinColor(std::function<void(int)> doneCallback);
  void SetBossTutorial(bool value);

  void OnButtonEvent(Engine::Button& button) override;

 private:
  void OnCreate() override;
  void OnEnable() override;

  // The menu and the wheel: MiddleView.cpp.
  void LocalizeCaptions();
  bool InitColors();
  void TurnWheel(float degrees);
  Engine::Routine Co_ChangeSkinColorDirecting(int newIndex, std::function<void(int)> doneCallback);
  void AlertAnim(int coin);
  void HideAlert();
  void ClickMainMenu(EMainMenuStyle style, int shownItemId);
  void OpenBossRaid();

  // The gifts: MiddleView_Rewards.cpp.
  void OnRewardButton(Engine::Button& button);
  void InitGetCoinClass();
  /// Starts the count-down, in place of any that is running.
  void InitTimeReward();
  /// The extra coins move up into the place of a time reward that is not there.
  void ShowTimeRewardButton(bool isShown);
  void SetTimeRewardDoneUI(bool value);
  Engine::Routine Co_CountTimeReward();
  Engine::Routine Co_IsNextDay();
  Engine::Routine CO_ShowTimeRewardDone();
  void ClaimTimeReward(const Engine::Button& button);
  void CloseTimeReward();
  /// `earn` shows the video and pays; the coins fly from the button.
  void WatchForCoins(const Engine::Button& button, const std::function<void(const VideoAnswer&)>& earn,
                     std::function<void()> onEarned);

  Engine::Curve _curveForColor;

  std::function<void(EMainMenuStyle, int)> _onClickMainMenu;
  std::vector<const Korvel::Statics::CharacterColor*> _colorStaticDatas;
  int _currentColorIndex = -1;
  Engine::RoutineHandle _spin;
  Engine::Ref<CoinHud> _coinHud;
  Engine::RoutineHandle _timeRewardCoroutine;
  Engine::Vec2 _prevGetCoinPos{0};
  int _currentCoin = 0;  // What the ready time reward pays.
};

}  // namespace Quorbit::Lobby::UI
