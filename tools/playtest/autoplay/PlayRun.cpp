#include "battle/flow/BattleManager.h"
#include "battle/ui/BattleUIManager.h"
#include "playtest/autoplay/Autoplayer.h"

using namespace Engine;
using namespace Quorbit;

namespace Playtest {

bool PlayBonusPopup(Autoplayer& player) {
  return BattleUIManager::Shared()->IsBonusWavePopupOn() &&
         player.TryTapOffer("AMT_BonusPopup/BTN_Ad", "AMT_BonusPopup/BTN_NoThanks");
}

bool PlayRun(Autoplayer& player) {
  if (Battle().phase != E_GamePhase::LOBBY) return false;
  player.driver.TapAt({270, 480});
  return true;
}

}  // namespace Playtest
