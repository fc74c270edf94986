/*
 * Offers to skip a stage for a video and tells the caller through one flag whether it was skipped.
 * Show unlocks the buttons and stores the callback; a refusal ends in Hide(false), a rewarded
 * video in Hide(true), and an unrewarded one leaves the popup open for another press.
 */
#include "lobby/SkipThisLevelView.h"

#include "app/ads/AdsHelper.h"
#include "app/ads/WatchVideo.h"
#include "app/localize/LocaleKey.h"
#include "app/save/User.h"
#include "battle/flow/PlayerDataManager.h"
#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace Engine;
using Korvel::Core::User;
using Korvel::Statics::LocaleKey;
using KorvelAssets::Common::AdsHelper;

namespace Quorbit::Lobby::UI {

void SkipThisLevelView_Base::Describe(Fields<SkipThisLevelView_Base>& field) {
  ENGINE_FIELDS(field, CLS_Popup, IMG_FullscreenDim);
}

void SkipThisLevelView::Init() {
  Hide(false);
  CLS_Popup.Localize(LocaleKey::SKIPLEVEL_TITLE2, LocaleKey::SKIPLEVEL_SKIP2, LocaleKey::SKIPLEVEL_TRY_AGAIN);
}

void SkipThisLevelView::Show(std::function<void(bool)> onHide) {
  _isInputBlocked = false;
  _onHide = std::move(onHide);
  Owner().SetActive(true);
}

void SkipThisLevelView::Hide(bool isSkipped) {
  Owner().SetActive(false);
  // The callback is still empty when Init hides the view before any Show.
  if (_onHide) _onHide(isSkipped);
}

void SkipThisLevelView::OnButtonEvent(Button& button) {
  // Tests and takes the lock in one step, so a second press cannot start another video or run the
  // callback twice.
  if (std::exchange(_isInputBlocked, true)) return;
  if (&button != CLS_Popup.BTN_SkipAD) return Hide(false);
  WatchVideo(*this, AdsHelper::ShowRewardedVideo_SkipLevel, [this](bool isRewarded) { OnVideoDone(isRewarded); });
}

void SkipThisLevelView::OnVideoDone(bool isRewarded) {
  _isInputBlocked = isRewarded;
  if (!isRewarded) return;
  PlayerDataManager::Shared()->AdvanceStage();
  // Saved before Hide, because the callback is promised that the next stage is already stored.
  User::Save();
  Hide(true);
}

}  // namespace Quorbit::Lobby::UI
