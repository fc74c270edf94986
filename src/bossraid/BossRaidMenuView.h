#pragma once

#include <functional>

#include "battle/Forward.h"
#include "bossraid/BossMapElement.h"
#include "bossraid/BossRaidManager.h"
#include "lobby/SubPanel.h"

namespace Engine {
class ScrollView;
}

namespace Quorbit::Lobby::UI::BossRaid {

class BossRaidMenuView_Base : public Korvel::UIv2::UIBase {
 public:
  struct BossImageArea : SubPanel {
    static void Describe(Engine::Fields<BossImageArea>& field);

    Engine::Ref<Engine::Button> BTN_ToBeforeList, BTN_ToNextList;
    Engine::Ref<Engine::Image> IMG_ToBeforeList, IMG_ToNextList, IMG_Preview, IMG_BG_Locked, IMG_BG_Unlocked,
        IMG_FrameCircle_Locked, IMG_FrameCircle_Unlocked, IMG_FrameCircle_Cleared, IMG_Clear, IMG_Icon_lock;
    Engine::Ref<Engine::Object> GO_Clear;
    Engine::Ref<Engine::Text> TMP_Clear;
  };
  struct UnlockConditionArea : SubPanel {
    static void Describe(Engine::Fields<UnlockConditionArea>& field);

    Engine::Ref<Engine::Rect> RTF_ContidionFrame;
    Engine::Ref<Engine::Text> TMP_ConditionStage, TMP_YouNeed;
  };
  struct BossHealthArea : SubPanel {
    static void Describe(Engine::Fields<BossHealthArea>& field);

    Engine::Ref<Engine::Rect> RTF_HealthBar;
    Engine::Ref<Engine::Text> TMP_BossHealth;
  };
  struct ChallengeButtonArea : SubPanel {
    static void Describe(Engine::Fields<ChallengeButtonArea>& field);

    Engine::Ref<Engine::Button> BTN_Challenge, BTN_Challenge_AD, BTN_Challenge_Unable;
    Engine::Ref<Engine::Text> TMP_Challenge, TMP_Challenge_Ad, TMP_Challenge_Unable, TMP_TicketCost;
  };
  struct MiddleView : SubPanel {
    static void Describe(Engine::Fields<MiddleView>& field);

    BossImageArea CLS_BossImageArea;
    UnlockConditionArea CLS_UnlockConditionArea;
    BossHealthArea CLS_BossHealthArea;
    ChallengeButtonArea CLS_ChallengeButtonArea;
    Engine::Ref<Engine::Button> BTN_BossMap;
    Engine::Ref<Engine::Text> TMP_BossTitle, TMP_Map;
  };
  struct TopView : SubPanel {
    static void Describe(Engine::Fields<TopView>& field);

    Engine::Ref<Engine::Button> BTN_Back;
    Engine::Ref<Engine::Text> TMP_TicketAmount;
  };
  struct BossMap : SubPanel {
    static void Describe(Engine::Fields<BossMap>& field);

    Engine::Ref<Engine::Button> BTN_Back;
  };

  static void Describe(Engine::Fields<BossRaidMenuView_Base>& field);

 protected:
  MiddleView CLS_MiddleView;
  TopView CLS_TopView;
  BossMap CLS_BossMap;
  Engine::Ref<Engine::Image> IMG_FullscreenDim;
};

/// Where the player picks a boss, one at a time, and pays for a try with a ticket or a video. It holds the scrolling
/// map of all bosses, and the rules by which they unlock. A boss's `stageNum` is its position on that map.
class BossRaidMenuView final : public BossRaidMenuView_Base {
 public:
  using BossFightInfo = BossRaidManager::BossFightInfo;

  static void Describe(Engine::Fields<BossRaidMenuView>& field);

  /// Builds the map as things stand now, and leaves the menu hidden.
  void Init();
  /// `onHide` runs when the player goes back, not when a raid starts.
  void Show(int stageIndex, std::function<void()> onHide);
  void Hide(bool _excuteOnHide);
  void SelectStage(int stageNumber);
  void ClickPreviousStage();
  void ClickNextStage();
  void RefreshTicketAmountUI(int ticketAmount);
  void ShowAdFailToast();
  void OnButtonEvent(Engine::Button& button) override;

  // The map: BossRaidMenuView_Map.cpp.

  void ShowBossMap();
  void HideBossMap();

  // The rules: BossRaidMenuView_Rules.cpp.

  /// -1 for an empty table.
  static int FindLastStageNum();
  /// The position to open on. In the short raid, once that boss is beaten, it is the next: its lock tells what to do.
  static int FindLastUnlockedStageNum();
  static bool GetIsUnlocked(const Boss& boss);
  static bool IsBossUnlocked_StageCond(const Boss& boss);
  static bool IsBossUnlocked_ClearedPrevStageCond(const Boss& boss);
  static bool IsBossUnlocked_LevelCond(const Boss& boss);
  /// Full health for a boss never fought. A health that is too large for the short raid is rescaled, and saved.
  static BossFightInfo GetBossFightInfo(const Boss& boss);

 private:
  using Looks = std::vector<std::shared_ptr<Engine::Texture>>;  // Unlocked, then locked.

  /// Whether bosses unlock one after the other, rather than by the campaign's stage alone.
  static bool IsLadder();

  std::string Check() const override;

  void RefreshPortrait(const Boss& boss, bool isUnlocked, int killCount);
  void RefreshArrows();
  void RefreshChallengeButtons(bool isUnlocked);
  void RefreshBossHealthUI(const Boss& boss, int remainHP);
  void RefreshUnlockCondition(const Boss& boss);
  void ChallengeWithTicket();
  void ChallengeWithVideo();

  void CreateBossMap();
  void SetBossMapLook(BossMapElement& element, const Boss& boss, const Boss* next) const;
  static void SetBossMapText(BossMapElement& element, const Boss& boss);

  bool _isInputBlocked = false;
  std::function<void()> _onHide;
  int _selectedStageNum = 1;
  int _lastUnlockedStageNum = 1;
  int _lastStageNum = -1;

  Engine::Ref<BossMapElement> bossMapElementLeft, bossMapElementRight;
  Engine::Ref<Engine::ScrollView> scrollRect;
  Looks bossMapbg, bossMapNamebg, bossMapClearCheck;
  float diffY = 155;                                 // From one boss on the map to the next.
  Engine::Vec2 startY{0};                            // Where the map's content stands when it opens.
  std::vector<const Boss*> bosses;                   // The whole table.
  std::vector<Engine::Ref<BossMapElement>> bossMap;  // For its rows up to the first closing one.
};

}  // namespace Quorbit::Lobby::UI::BossRaid
