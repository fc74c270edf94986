/*
 * Offers a choice after a fall: watch a video and be revived, or give up the run. Show unlocks the
 * buttons and stores the callback. A press locks them, and then either the refusal or a rewarded
 * video leads to Hide, which runs that callback.
 */
#include "lobby/ReviveView.h"

#include "app/ads/AdsHelper.h"
#include "app/ads/WatchVideo.h"
#include "app/localize/LocaleKey.h"
#include "battle/flow/BattleManager.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace Engine;
using Korvel::Statics::LocaleKey;
using KorvelAssets::Common::AdsHelper;

namespace Quorbit::Lobby::UI {

void ReviveView_Base::Popup::Describe(Fields<Popup>& field) {
  field.Base<FallOfferPopup>();
  ENGINE_FIELDS(field, IMG_RevivePlayer);
}

void ReviveView_Base::Describe(Fields<ReviveView_Base>& field) { ENGINE_FIELDS(field, CLS_Popup, IMG_FullscreenDim); }

void ReviveView::Init() {
  Hide();
  CLS_Popup.Localize(LocaleKey::REVIVE_TITLE, LocaleKey::REVIVE_OK, LocaleKey::RESULT_NOTHANKS);
}

void ReviveView::Show(std::function<void()> onHide) {
  _isInputBlocked = false;
  _onHide = std::move(onHide);
  Owner().SetActive(true);
}

void ReviveView::Hide() {
  Owner().SetActive(false);
  if (_onHide) _onHide();
}

void ReviveView::OnButtonEvent(Button& button) {
  if (std::exchange(_isInputBlocked, true)) return;
  if (&button == CLS_Popup.BTN_SkipAD) {
    WatchVideo(*this, AdsHelper::ShowRewardedVideo_Revive, [this](bool isRewarded) { OnVideoDone(isRewarded); });
  } else {
    // The phase is switched before Hide, because Hide runs the callback, which should come after
    // the run has been given up.
    Battle().SwitchPhase(E_GamePhase::FALLDEAD);
    Hide();
  }
}

void ReviveView::OnVideoDone(bool isRewarded) {
  // Without a reward the buttons work again and the popup stays open; with one they stay locked
  // until the next Show.
  _isInputBlocked = isRewarded;
  if (!isRewarded) return;
  Battle().Revive();
  Hide();
}

}  // namespace Quorbit::Lobby::UI
