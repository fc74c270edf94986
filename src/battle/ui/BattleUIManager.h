#pragma once

#include <functional>

#include "battle/Facades.h"
#include "battle/Forward.h"
#include "engine/scene/Object.h"

/// The coins gathered in a bonus world, until they are paid.
class BonusWaveController {
 public:
  static constexpr int AD_REWARD_MULTIPLIER = 2;

  int EarnedCoinCount() const { return _earnedCoinCount; }
  void AddCoin(int amount);
  void GainRewardNormal() const { Pay(1); }
  void GainRewardAd() const { Pay(AD_REWARD_MULTIPLIER); }
  /// Pays the multiplied count for a video. `owner` is the component that holds this controller.
  void WatchAd(const Engine::Entity& owner, std::function<void(bool)> doneCallback) const;

 private:
  void Pay(int multiplier) const;

  int _earnedCoinCount = 0;
};

namespace Quorbit {

class BonusWaveView;

/// The battle's own screens: the bonus world's counter and popup, and a plain result panel that the lobby's result
/// screen has superseded.
class BattleUIManager final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<BattleUIManager>& field);
  /// Null, with an error line, outside the game scene.
  static BattleUIManager* Shared();

  ::CoinHud* CoinHud() const;
  bool IsBonusWavePopupOn() const;
  void ShowBonusWaveUI();
  void AddBonusWaveCoin(int amount);
  void ShowBonusWavePopup();
  /// What was counted is not paid.
  void HideBonusWaveUI();

  /// Shows the plain result panel and counts its coins up.
  void StartResultUIProc();

 private:
  void OnCreate() override { _shared = this; }
  void OnFirstFrame() override;
  void OnClickBonusWaveRewardNormal() { _bonusWaveController.GainRewardNormal(); }
  void OnClickBonusWaveRewardAd();

  // The plain result panel: BattleUIManager_Result.cpp.
  void SetUpResultPanel();
  void SetStageText(int stage);
  Engine::Routine ResultDiaCountProc();
  Engine::Routine Co_UpdateCoin(Engine::Ref<Engine::Text> line, int amount);
  void AddDia(int amount);
  void UpdateDiaUI();
  void SaveCurrentDia();
  void OnClickResultAd();
  void GotoNextStage();

  static inline Engine::Ref<BattleUIManager> _shared;

  Engine::Ref<BonusWaveView> _bonusWaveView;
  BonusWaveController _bonusWaveController;

  Engine::Ref<Engine::Object> resultPanel, goToNextStageText;
  Engine::Ref<Engine::Text> stageNumText, totalDiaCountText, bonusDiaCountText, bossDiaCountText, TMP_AdsCoinAmount;
  Engine::Ref<Engine::Animator> totalDiaCountAnim;
  Engine::Ref<Engine::Button> BTN_Ads, BTN_NextStage;
  int _earnedDiaInThisStage = 0;
  int _bonusCoin = 0;  // What the video adds.
  bool _lockedButtons = false;
  Engine::RoutineHandle _coResultDirecting;
};

}  // namespace Quorbit
