#pragma once

#include <functional>

#include "foundation/ui/UIBase.h"
#include "lobby/FallOfferPopup.h"

namespace Quorbit::Lobby::UI {

class ReviveView_Base : public Korvel::UIv2::UIBase {
 public:
  struct Popup : FallOfferPopup {
    static void Describe(Engine::Fields<Popup>& field);

    Engine::Ref<Engine::Image> IMG_RevivePlayer;
  };

  static void Describe(Engine::Fields<ReviveView_Base>& field);

 protected:
  Popup CLS_Popup;
  Engine::Ref<Engine::Image> IMG_FullscreenDim;
};

/// After the first fall on a stage: revives the character for a video, or ends the run.
class ReviveView final : public ReviveView_Base {
 public:
  void Init();
  void Show(std::function<void()> onHide);
  void Hide();

  void OnButtonEvent(Engine::Button& button) override;

 private:
  void OnVideoDone(bool isRewarded);

  bool _isInputBlocked = false;
  std::function<void()> _onHide;
};

}  // namespace Quorbit::Lobby::UI
