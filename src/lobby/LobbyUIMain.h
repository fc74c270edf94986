#pragma once

#include <functional>

#include "app/statics/ItemRows.h"
#include "battle/Facades.h"
#include "battle/Forward.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "lobby/CoinHud.h"
#include "lobby/IngameView.h"
#include "rewards/GoldKeyView.h"
#include "rewards/ShadowRewardView.h"

namespace Quorbit::Lobby::UI {

// STAND-IN: the least that the battle needs.
class LobbyUIMain final : public Engine::Component {
 public:
  void Init(std::function<void()> onPlayIngame, std::function<void(int)>) { _onPlay = std::move(onPlayIngame); }
  UI::IngameView* IngameView() const { return Owner().GetInChildren<UI::IngameView>(); }
  ::CoinHud* CoinHud() const { return Owner().GetInChildren<::CoinHud>(); }
  GoldKeyReward::UI::GoldKeyView* GoldKeyView() const { return Owner().Get<GoldKeyReward::UI::GoldKeyView>(); }
  ShadowReward::UI::ShadowRewardView* ShadowRewardView() const { return nullptr; }
  Engine::Text* StageNumber() const { return nullptr; }
  void ShowFullScreenView() {}
  void ShowResultView(bool /*isBossDefeated*/, bool /*isFallDead*/, std::function<void()> onClose) { onClose(); }
  void ShowRevivePopup() {}
  void ShowReviveWaitPopup() {}
  void HideReviveWaitPopup() {}
  void ShowSkipThisLevelPopup() {}
  bool TryShowTrialRewardView(std::function<void()> onCloseOrFail) { return onCloseOrFail(), false; }
  void SetVisibleLobbyUI(bool) {}
  void SetVisibleStageText(bool) {}
  void SetVisibleCoinHud(bool) {}
  void SetVisibleCheatingView(bool) {}

 private:
  void OnUpdate() override {
    if (_onPlay && Engine::Input::PointerDown()) std::exchange(_onPlay, nullptr)();
  }

  std::function<void()> _onPlay;
};

}  // namespace Quorbit::Lobby::UI
