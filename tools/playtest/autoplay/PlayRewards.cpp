/*
 * Finds which of three reward views is showing, in a fixed order, and hands over to the handler
 * for that view, whose result becomes the answer.
 */
#include "battle/flow/BattleManager.h"
#include "playtest/autoplay/Autoplayer.h"

namespace Playtest {
namespace {

bool PlayChests(Autoplayer& player) {
  // Without the prompt to choose a chest, the offer of more keys is answered instead.
  if (!IsVisible("TMP_TapchooseToOpen")) {
    return player.TryTapOffer("GoldKeyView/Window/BTN_GetMoreKeys", "GoldKeyView/Window/BTN_NoThanks");
  }
  bool hasTapped = false;
  for (const Widget& widget : VisibleWidgets()) {
    // The `|=` does not stop at the first success, so one call tries each visible chest button.
    if (widget.isButton && widget.path.find("/Chests/") != std::string::npos) hasTapped |= player.TryTap(widget.path);
  }
  return hasTapped;
}

bool PlayTrialOffer(Autoplayer& player) {
  return player.TryTap("TrialRewardView/Window/BTN_NextLevel") ||
         player.TryTapOffer("TrialRewardView/Window/BTN_KeepIt", "TrialRewardView/Window/BTN_NoThanks");
}

bool PlaySilhouette(Autoplayer& player) {
  // Only a plan that watches videos tries this button; if the tap fails, the offers below still
  // get their turn.
  if (player.plan.watchesVideos && player.TryTap("ShadowRewardView/Window/BTN_GetIt")) return true;
  return player.TryTapOffer("BTN_MorePercent", "ShadowRewardView/Window/BTN_NextLevel") ||
         player.TryTap("ShadowRewardView/Window/BTN_NoThanks");
}

}  // namespace

bool PlayRewards(Autoplayer& player) {
  if (Quorbit::Battle().phase == Quorbit::E_GamePhase::RUNNING) return false;  // Spares the search through the UI.
  if (IsVisible("GoldKeyView")) return PlayChests(player);
  if (IsVisible("TrialRewardView")) return PlayTrialOffer(player);
  return IsVisible("ShadowRewardView") && PlaySilhouette(player);
}

}  // namespace Playtest
