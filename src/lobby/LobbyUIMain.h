#pragma once

#include <functional>

#include "battle/Facades.h"
#include "battle/Forward.h"
#include "engine/scene/Object.h"
#include "foundation/ui/UIBase.h"
#include "lobby/MainMenuStyle.h"

namespace Quorbit::GoldKeyReward::UI {
class GoldKeyView;
}
namespace Quorbit::ShadowReward::UI {
class ShadowRewardView;
}
namespace Quorbit::TrialReward::UI {
class TrialRewardView;
}

namespace Quorbit::Lobby::UI {

class BottomView;
class ChatingView;
class FullScreenView;
class MiddleView;
class OfflineRewardView;
class ProgressBar;
class ResultView;
class ReviveView;
class ReviveWaitView;
class SkipThisLevelView;
class TopView;

class LobbyUIMain_Base : public Korvel::UIv2::UIBase {};

/// The door to every screen of the game scene but the raid's. It has one rule of its own: while a popup or a hand-over
/// that it started is under way, the start tap, the options and the menu start nothing else.
class LobbyUIMain final : public LobbyUIMain_Base {
 public:
  static void Describe(Engine::Fields<LobbyUIMain>& field);

  /// Sets up every view, once a scene. `onChangeSkinColor` takes a `CharacterColor` id.
  void Init(std::function<void()> onPlayIngame, std::function<void(int)> onChangeSkinColor);

  ::CoinHud* CoinHud() const;
  UI::IngameView* IngameView() const;
  GoldKeyReward::UI::GoldKeyView* GoldKeyView() const;
  /// May be null.
  ShadowReward::UI::ShadowRewardView* ShadowRewardView() const;
  /// The stage caption, for the hub to fill.
  Engine::Text* StageNumber() const;
  void SetStageNumber(Engine::Text* caption);

  /// All that only the lobby shows: the coin counter and the stage caption stay for the run.
  bool VisibleLobbyUI() const;
  void SetVisibleLobbyUI(bool isVisible);
  bool VisibleStageText() const;
  void SetVisibleStageText(bool isVisible);
  bool VisibleCoinHud() const;
  void SetVisibleCoinHud(bool isVisible);
  bool VisibleCheatingView() const;
  /// Does nothing outside developer builds.
  void SetVisibleCheatingView(bool isVisible);
  /// The lobby's views with the whole top bar.
  void ShowLobbyUIs() { SetLobbyUIsActive(true); }
  void HideLobbyUIs() { SetLobbyUIsActive(false); }
  void ShowFullScreenView();

  // The lobby's buttons.
  void OnClickPlayGame();
  void OnClickOption();
  void OnClickMainMenu(EMainMenuStyle mainMenuStyle, int shownItemId);

  // The end of a run.
  void ShowRevivePopup();
  void ShowSkipThisLevelPopup();
  void ShowReviveWaitPopup();
  void HideReviveWaitPopup();
  void ShowResultView(bool isBossDefeated, bool isFallDead, std::function<void()> onCloseCallback);
  bool CanShowTrialRewardView() const;
  bool TryShowTrialRewardView(std::function<void()> onCloseOrFailCallback);

 private:
  /// False when the lock is already held.
  bool TryLock() { return !std::exchange(_lockedButtons, true); }
  /// Takes the lock, and gives the callback that releases it.
  std::function<void()> LockUntilCalled();
  void SetMenusActive(bool isActive);
  void SetLobbyUIsActive(bool isActive);
  void ChangeSkinColor();
  void ShowBossTutorial();
  void ShowOfflineRewardPopup();

  static inline bool _isBossOpen = false;  // The raid's tutorial has been shown in this process.

  Engine::Ref<FullScreenView> _fullScreenView;
  Engine::Ref<TopView> _topView;
  Engine::Ref<MiddleView> _middleView;
  Engine::Ref<ResultView> _resultView;
  Engine::Ref<BottomView> _bottomView;
  Engine::Ref<OfflineRewardView> _offlineRewardView;
  Engine::Ref<SkipThisLevelView> _skipThisLevelView;
  Engine::Ref<ReviveView> _reviveView;
  Engine::Ref<ReviveWaitView> _reviveWaitView;
  Engine::Ref<ShadowReward::UI::ShadowRewardView> _shadowRewardView;
  Engine::Ref<TrialReward::UI::TrialRewardView> _trialRewardView;
  Engine::Ref<ProgressBar> _progressBar;
  Engine::Ref<ChatingView> _cheatingView;
  Engine::Ref<UI::IngameView> _ingameView;
  Engine::Ref<GoldKeyReward::UI::GoldKeyView> _goldKeyView;

  bool _lockedButtons = false;
  std::function<void()> _onPlayIngame;
  std::function<void(int)> _onChangeSkinColor;
};

}  // namespace Quorbit::Lobby::UI
