/*
 * Declares the screen that ends a run, split into a base class with the references into the scene
 * and a final class with the state and the routines. Show takes the outcome of the run and the
 * callback for closing. The coin total and the multiplier are separate fields, so a multiplier
 * that changes while the arrow moves leaves the total as it was.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/Facades.h"
#include "battle/Forward.h"
#include "engine/scene/Object.h"
#include "foundation/ui/UIBase.h"
#include "lobby/SubPanel.h"

namespace Quorbit::Lobby::UI {

class ResultView_Base : public Korvel::UIv2::UIBase {
 public:
  struct IncreaseCoin : SubPanel {
    static void Describe(Engine::Fields<IncreaseCoin>& field);

    Engine::Ref<Engine::Text> TMP_BonusCaption, TMP_BonusValue, TMP_BossCaption, TMP_BossValue;
  };

  static void Describe(Engine::Fields<ResultView_Base>& field);

 protected:
  IncreaseCoin CLS_IncreaseCoin;
  Engine::Ref<Engine::Object> GO_MiddleResult, GO_ResultView_Image_Dim, GO_RewardInfoGroup;
  Engine::Ref<Engine::Object> GO_TitleComplete, GO_TitleFail, TF_Gauge;
  Engine::Ref<Engine::Text> TMP_ResultTitle, TMP_TitleFail, TMP_EarnedMsg, TMP_NextStageCaption;
  Engine::Ref<Engine::Text> TMP_EarnedCoinAmount, TMP_RewardAdd, TMP_RewardAddGemValue, TMP_Coin, TMP_FXCoin;
  Engine::Ref<Engine::Rect> RTF_EarnedCoinAlign, RTF_GaugePointArea;
  Engine::Ref<Engine::Image> IMG_GaugePoint;
  std::vector<Engine::Ref<Engine::Rect>> LIST_RTF_GaugeSection;
  std::vector<Engine::Ref<Engine::Image>> LIST_IMG_Chest;
  Engine::Ref<Engine::Animator> AMT_ChestGroup;
  Engine::Ref<Engine::Button> BTN_Ads, BTN_NextStage;
};

/// Counts up the coins of a run and pays them, once: as they are, or for a video times the multiplier under the
/// roulette's arrow.
class ResultView final : public ResultView_Base {
 public:
  static void Describe(Engine::Fields<ResultView>& field);

  // Hiding leaves `_onCloseCallback` alone, so setting up the view reports nothing to anyone.
  void Init() { CloseResultView(); }
  /// `onCloseCallback` runs after the payout.
  void Show(bool isBossDefeated, bool isFallDead, std::function<void()> onCloseCallback);
  void SetActiveResultView(bool isActive) { Owner().SetActive(isActive); }
  void CloseResultView() { SetActiveResultView(false); }

  void OnButtonEvent(Engine::Button& button) override;

 private:
  void OnFirstFrame() override;
  // The arrow's routine is stopped here, so code that switches the view off need not stop it
  // first.
  void OnDisable() override { ClearAllRoutine(); }

  Engine::Routine Co_ShowIncreaseDirecting(int stageCoin, std::optional<int> bossCoin);
  // Static and given everything by value: the coroutine's frame holds its own copies, which stay
  // valid across each suspension.
  static Engine::Routine Co_IncreaseCoinDirecting(Engine::Ref<Engine::Text> text, int target, float duration);
  void ShowTotal();
  Engine::Routine RewardGem_Routine();
  void SetActiveBTN_NextStage(bool isActive);

  void StartRoulette();
  /// Stops the roulette.
  void ClearAllRoutine() { _addArrowRoutine.Stop(); }
  Engine::Routine AddArrow_Routine();
  /// A border belongs to no section.
  std::optional<int> SectionAt(float x) const;
  void ShowSection(int section);
  void UpdateChestIcon(int index);
  void UpdateGemMultiplier(int multiplier);
  int MultipliedCoin() const;

  void WatchMultiplierVideo();
  void OnVideoDone(bool isRewarded);
  Engine::Routine Co_GotoNextStage(int coins, Engine::Ref<Engine::Object> source);

  Engine::Ref<CoinHud> _coinHud;
  int _totalIncreaseCoin = 0;  // Before any multiplier.
  int _multiValue = 0;
  bool _isFallDead = false;
  bool _lockedButtons = false;
  std::function<void()> _onCloseCallback;
  // Kept so that the roulette can be stopped from outside its routine; ClearAllRoutine stops this
  // one and no other.
  Engine::RoutineHandle _addArrowRoutine;
};

}  // namespace Quorbit::Lobby::UI
