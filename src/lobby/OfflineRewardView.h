#pragma once

#include <functional>

#include "battle/Facades.h"
#include "foundation/ui/UIBase.h"
#include "lobby/SubPanel.h"

namespace Quorbit::Lobby::UI {

class OfflineRewardView_Base : public Korvel::UIv2::UIBase {
 public:
  struct Popup : SubPanel {
    static void Describe(Engine::Fields<Popup>& field);

    Engine::Ref<Engine::Animator> AMT_Window;
    Engine::Ref<Engine::Button> BTN_ClaimRewardAd, BTN_ClaimReward;
    Engine::Ref<Engine::Text> TMP_WelcomeBack, TMP_WhileYouAreAway, TMP_RewardAmount, TMP_Double, TMP_Claim;
  };

  static void Describe(Engine::Fields<OfflineRewardView_Base>& field);

 protected:
  Engine::Ref<Engine::Image> IMG_FullscreenDim;
  Popup CLS_Popup;
};

/// Greets the player in the first lobby of a launch with coins for the time since the last run began. Only a claim
/// closes it.
class OfflineRewardView final : public OfflineRewardView_Base {
 public:
  static constexpr int MAX_REWARD_AMOUNT = 500;
  static constexpr int REWARD_INCREASE_INTERVAL_MINUTE = 30;
  static constexpr float REWARD_AD_MULTIPLIER = 2;
  static constexpr float REWARD_NORMAL_SHOW_DELAY = 1;

  /// What the time away is worth now, without a video.
  static int GetOfflineRewardAmount();

  /// Hides the popup and works out the reward.
  void Init(CoinHud* coinHud);
  bool IsRewardAvailable() const { return _isInitialized && _initCallCount == 1 && _offlineRewardAmount > 0; }
  int OfflineRewardAmount() const { return _offlineRewardAmount; }
  void SetOfflineRewardAmount(int amount);
  void Show(std::function<void()> onHide);
  void Hide();
  /// The dim and the window, on a view that is active.
  void SetIsVisible(bool value);

  void OnButtonEvent(Engine::Button& button) override;

 private:
  Engine::Routine CO_ShowNormalRewardButton(float delay);
  Engine::Routine CO_WaitForLoaderEnd();
  void Claim(float multiplier);
  /// Also restarts the clock.
  void GainAndSaveReward(int rewardAmount);

  static inline int _initCallCount = 0;  // One for each load of the game scene.

  Engine::Ref<CoinHud> _coinHud;
  std::function<void()> _onHide;
  bool _isInitialized = false;
  bool _isInputBlocked = false;
  int _offlineRewardAmount = 0;
  Engine::RoutineHandle showNormalRewardButtonCoroutine, waitForLoaderEndCoroutine;
};

}  // namespace Quorbit::Lobby::UI
