#pragma once

#include <functional>
#include <string>

#include "foundation/ui/UIBase.h"
#include "rewards/GoldKeyManager.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Rect;
class Text;
}  // namespace Engine

namespace Quorbit::GoldKeyReward::UI {

/// The number of boss tickets in a prize, as the screen writes it.
std::string BossTicketCaption();

class ChestItemView_Base : public Korvel::UIv2::UIBase {
 public:
  struct Unlock {
    static void Describe(Engine::Fields<Unlock>& field);

    Engine::Ref<Engine::Object> GO_Self, GO_RewardCoin, GO_BossTicket;
    Engine::Ref<Engine::Rect> RTF_Self;
    Engine::Ref<Engine::Image> IMG_WeaponIcon;
    Engine::Ref<Engine::Text> TMP_RewardAmount, TMP_BossTicketAmount;
  };

  static void Describe(Engine::Fields<ChestItemView_Base>& field);

 protected:
  Unlock CLS_Unlock;
  Engine::Ref<Engine::Button> BTN_Self;
  Engine::Ref<Engine::Image> IMG_LockIcon;
};

/// One chest. It fidgets while it is locked, and once it has shown a reward it holds that one.
class ChestItemView final : public ChestItemView_Base {
 public:
  using Reward = std::optional<GoldKeyManager::RewardInfo>;
  /// Opens the chest on a reward; without one it stays locked.
  using Completion = std::function<void(const Reward&)>;
  using ClickCallback = std::function<void(ChestItemView&, const Completion&)>;

  static void Describe(Engine::Fields<ChestItemView>& field);

  void Init(ClickCallback onClickSelf);
  void InitRewardInfo(const GoldKeyManager::RewardInfo& info);
  /// Lets the reward shine through the locked chest for so many seconds.
  void ShowAWhile(float duration);

  const Reward& RewardInfo() const { return _info; }
  bool IsInited() const { return _isInited; }
  bool IsLocked() const { return _isLocked; }

  void OnButtonEvent(Engine::Button& button) override;

 private:
  void OnEnable() override;
  void StartFidgeting();
  void Open(const Reward& reward);
  Engine::Routine Co_ShowAWhile(float duration);
  Engine::Routine Co_UpdateChestBoxAnimation();

  Engine::Ref<Engine::Animator> _chestBoxAnimator;
  Engine::Ref<Engine::CanvasGroup> _rewardCanvasGroup;
  ClickCallback _onClickSelf;
  Engine::RoutineHandle _coUpdatechestBoxAnimation;
  Reward _info;
  bool _isInited = false;
  bool _isLocked = true;
};

class KeyItemView_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<KeyItemView_Base>& field);

 protected:
  Engine::Ref<Engine::Image> IMG_iconOff, IMG_iconOn;
};

/// A key, or the hole that a spent one leaves.
class KeyItemView final : public KeyItemView_Base {
 public:
  bool IsOn() const;
  void SetIsOn(bool isOn);
};

}  // namespace Quorbit::GoldKeyReward::UI
