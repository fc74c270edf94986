#pragma once

#include <functional>

#include "battle/Facades.h"
#include "battle/Forward.h"
#include "engine/scene/Object.h"
#include "foundation/ui/UIBase.h"

namespace Quorbit {

class BonusWaveView_Base : public Korvel::UIv2::UIBase {
 public:
  struct BonusCoinCounter {
    static void Describe(Engine::Fields<BonusCoinCounter>& field);

    Engine::Ref<Engine::Object> GO_Self;
    Engine::Ref<Engine::Rect> RTF_Self;
    Engine::Ref<Engine::Animator> ANI_GemIcon, AMT_BonusCoinCounter;
    Engine::Ref<Engine::Text> TMP_EarningMsg, TMP_EarningCoinAmount;
  };
  /// The popup shows the counter's widgets once more, above its own.
  struct BonusPopup : BonusCoinCounter {
    static void Describe(Engine::Fields<BonusPopup>& field);

    Engine::Ref<Engine::Animator> AMT_BonusPopup;
    Engine::Ref<Engine::Button> BTN_NoThanks, BTN_Ad;
    Engine::Ref<Engine::Text> TMP_GetNothanks, TMP_MultipleAmount, TMP_GetAd;
  };

  static void Describe(Engine::Fields<BonusWaveView_Base>& field);

 protected:
  BonusPopup CLS_BonusPopup;
  BonusCoinCounter CLS_BonusCoinCounter;
};

/// Counts the coins of a bonus world, and at its exit offers to double them. Closing the popup brings the character
/// back.
class BonusWaveView final : public BonusWaveView_Base {
 public:
  static void Describe(Engine::Fields<BonusWaveView>& field);

  /// The actions pay, with and without a video. They are dropped when the popup closes, so a scene pays once.
  void Init(CoinHud* coinHud, std::function<void()> bonusAd, std::function<void()> bonusNormal);
  void ShowCounter();
  void Refresh(int amount);
  void ShowPopup(int multiplier);
  void PopupOff();
  bool IsPopupOn() const { return _popupOn; }
  /// After a video that paid nothing.
  void UnblockInput() { _isInputBlocked = false; }

  void OnButtonEvent(Engine::Button& button) override;

 private:
  static constexpr float POPUP_TIME = 10;

  Engine::Routine Co_PopupTimer();
  void Choose(Engine::Button& button);

  Engine::Ref<Engine::Slider> _popupTimer;
  Engine::Ref<CoinHud> _coinHud;
  std::function<void()> _bonusAd, _bonusNormal;
  bool _isInputBlocked = false;
  bool _popupOn = false;
  float _popupTime = POPUP_TIME;
  bool _coinHudBool = true;  // The counter's `UseImmediatelyRefresh` from before the popup.
};

}  // namespace Quorbit
