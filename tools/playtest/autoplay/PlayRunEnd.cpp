/*
 * Answers the offers after a fall and on the result screen; the revive view's catcher comes last.
 */
#include "playtest/autoplay/Autoplayer.h"

namespace Playtest {

bool PlayFallOffers(Autoplayer& player) {
  return player.TryTapOffer("CLS_Popup/BTN_SkipAD", "CLS_Popup/BTN_NoThanks") ||
         player.TryTap("ReviveWaitView/TouchCatcher");
}

bool PlayResult(Autoplayer& player) { return player.TryTapOffer("Offer/BTN_Ads", "Offer/BTN_NextStage"); }

}  // namespace Playtest
