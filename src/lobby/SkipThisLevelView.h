#pragma once

#include <functional>

#include "foundation/ui/UIBase.h"
#include "lobby/FallOfferPopup.h"

namespace Quorbit::Lobby::UI {

class SkipThisLevelView_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<SkipThisLevelView_Base>& field);

 protected:
  FallOfferPopup CLS_Popup;
  Engine::Ref<Engine::Image> IMG_FullscreenDim;
};

/// After every further fall on a stage: offers to skip that stage for a video.
class SkipThisLevelView final : public SkipThisLevelView_Base {
 public:
  void Init();
  /// When `isSkipped`, the next stage is already saved.
  void Show(std::function<void(bool isSkipped)> onHide);
  void Hide(bool isSkipped);

  void OnButtonEvent(Engine::Button& button) override;

 private:
  void OnVideoDone(bool isRewarded);

  bool _isInputBlocked = false;
  std::function<void(bool)> _onHide;
};

}  // namespace Quorbit::Lobby::UI
