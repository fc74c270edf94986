#pragma once

#include <functional>

#include "battle/Forward.h"
#include "bossraid/BossRaidManager.h"
#include "foundation/ui/UIBase.h"
#include "lobby/SubPanel.h"

class CoinHud;

namespace Quorbit::Lobby::UI::BossRaid {

class ResultView_Boss_Base : public Korvel::UIv2::UIBase {
 public:
  struct Chest : SubPanel {
    static void Describe(Engine::Fields<Chest>& field);

    Engine::Ref<Engine::Image> IMG_Chest, IMG_Check, IMG_BottomLine;
    Engine::Ref<Engine::Animator> AMT_AddGenUI;
    Engine::Ref<Engine::Object> GO_AddGemUI;
    Engine::Ref<Engine::Text> TMP_AddGemAmount;
  };
  struct BossStageNode : SubPanel {
    static void Describe(Engine::Fields<BossStageNode>& field);

    Engine::Ref<Engine::Image> IMG_Boss_Preview, IMG_FrameCircle;
    Engine::Ref<Engine::Object> GO_ClearedMark;
    Engine::Ref<Engine::Text> TMP_Completed;
  };
  /// What the panels of both outcomes have.
  struct Outcome : SubPanel {
    static void Describe(Engine::Fields<Outcome>& field);

    std::vector<Chest> LIST_CLS_Chest;  // In the order in which they open.
    BossStageNode CLS_BossStageNode;
    Engine::Ref<Engine::Rect> RTF_HPGuageFrame, RTF_HPGuage_Yellow, RTF_HPGuage;
    Engine::Ref<Engine::Image> IMG_TitleFrame;
    Engine::Ref<Engine::Text> TMP_ResultTitle, TMP_DamageDone;
  };
  struct Title_Success : Outcome {
    static void Describe(Engine::Fields<Title_Success>& field);

    Engine::Ref<Engine::Button> BTN_Continue_Success;
    Engine::Ref<Engine::Object> GO_RewardText;
    Engine::Ref<Engine::Text> TMP_Reward, TMP_RewardAmount, TMP_Continue_Success;
  };
  struct Title_Defeated : Outcome {
    static void Describe(Engine::Fields<Title_Defeated>& field);

    Engine::Ref<Engine::Button> BTN_Continue_Defeat;
    Engine::Ref<Engine::Text> TMP_CheerUp, TMP_Continue_Defeat;
  };

  static void Describe(Engine::Fields<ResultView_Boss_Base>& field);

 protected:
  Title_Success CLS_Title_Success;
  Title_Defeated CLS_Title_Defeated;
};

/// After a raid: the boss's health runs down a bar, and a chest pays at each quarter that it passes. The outcome is
/// saved as the screen opens, so the chests are paid however the count-down ends.
class ResultView_Boss final : public ResultView_Boss_Base {
 public:
  static constexpr int CHEST_COUNT = 3;

  static void Describe(Engine::Fields<ResultView_Boss>& field);

  /// How many chests stand open at a share of the boss's health.
  static int GetCheckUnlockCount(float curRate);

  /// Leaves the screen hidden.
  void Init();
  void Show(bool isBossDefeated, std::function<void()> onHide);
  void Hide(bool _excuteOnHide);
  void OnButtonEvent(Engine::Button& button) override;

 private:
  void OnPause(bool) override { UnlockEarnedChests(); }
  void OnQuit() override { UnlockEarnedChests(); }
  std::string Check() const override;

  const Outcome& ShownPanel() const;
  float RateOf(int health) const;
  void PreparePanel();
  void SaveBossRaidResult(bool isBossDefeated);

  Engine::Routine CO_VictorySeq();
  Engine::Routine CO_DefeatSeq();
  void ShowCountDown(float progress);
  void UnlockChestsAt(float rate);
  void UnlockEarnedChests();
  void UnlockChest(int chestIndex);

  void ClaimReward();
  /// The next gain flies from there.
  void SetCoinHud(Engine::Vec3 position);

  bool _isInputBlocked = false;
  std::function<void()> _onHide;
  const Boss* _curBossData = nullptr;
  bool _isBossDefeated = false;
  int _startBossHp = 0, _destBossHp = 0;
  int _unlockedChestCount = 0;

  Engine::Ref<CoinHud> _coinHud;
  float _dmgCountDuration = 1.5f;
};

}  // namespace Quorbit::Lobby::UI::BossRaid
