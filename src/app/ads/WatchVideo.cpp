/*
 * Wraps one request for a rewarded video in a spinner, a toast on failure and a guarded answer.
 */
#include "app/ads/WatchVideo.h"

#include "app/localize/Locale.h"
#include "app/localize/LocaleKey.h"
#include "engine/core/Ref.h"
#include "foundation/ui/SimpleLoading.h"
#include "foundation/ui/ToastMessage.h"

using Korvel::Statics::LocaleKey;
using KorvelAssets::Loading::SimpleLoading;

namespace Quorbit {

void ShowAdFailToast() {
  KorvelAssets::ToastMessage::Show(Korvel::Statics::ExtensionMethod::Locale(LocaleKey::TOAST_FAIELD_LOAD_ADS));
}

void WatchVideo(const Engine::Entity& owner, const std::function<void(const VideoAnswer&)>& placement,
                VideoAnswer onDone) {
  // Shown before the request, since an answer given inside that call would otherwise hide the
  // spinner too early.
  SimpleLoading::Instance().ShowPartOfScreen();
  placement([owner = Engine::AnyRef(&owner), onDone = std::move(onDone)](bool isRewarded) {
    // Needs no owner, so the spinner closes even when the owner is gone.
    SimpleLoading::Instance().HidePartOfScreen();
    if (!isRewarded) ShowAdFailToast();
    if (owner) onDone(isRewarded);
  });
}

}  // namespace Quorbit
