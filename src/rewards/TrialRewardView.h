#pragma once

#include <functional>

#include "foundation/ui/UIBase.h"

namespace Engine {
class Text;
}

namespace Quorbit::TrialReward::UI {

class TrialRewardView_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<TrialRewardView_Base>& field);

 protected:
  Engine::Ref<Engine::Button> BTN_KeepIt, BTN_NextLevel, BTN_NoThanks;
  Engine::Ref<Engine::Text> TMP_Title, TMP_KeepIt, TMP_AdCount, TMP_NextLevel, TMP_NoThanks, TMP_HaveIt;
};

/// Offers the item that was picked up on the track, for good, in return for videos.
class TrialRewardView final : public TrialRewardView_Base {
 public:
  void Init();
  bool CanShow() const;
  /// With nothing to offer it calls `onHide` at once.
  bool TryShow(std::function<void()> onHide);

  void OnButtonEvent(Engine::Button& button) override;

 private:
  void OnClickKeepIt();
  void Hide();
  /// False when the stage has no item.
  bool RefreshAdCount();
  void SetLocale();
  void ShowHaveit();

  std::function<void()> _onHideCallback;
  bool _lockedButtons = false;
  int _currentAdCount = 0, _maxAdCount = 0;  // The videos watched for the item, of those that it takes.
};

}  // namespace Quorbit::TrialReward::UI
