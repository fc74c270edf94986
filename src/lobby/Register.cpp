#include "lobby/Register.h"

#include "engine/resources/Registry.h"
#include "lobby/ChatingView.h"
#include "lobby/CoinHud.h"
#include "lobby/GameStartScreen.h"
#include "lobby/IngameView.h"
#include "lobby/LobbyUIMain.h"
#include "lobby/OfflineNotiView.h"
#include "lobby/OnlineChecker.h"
#include "lobby/PartialCoin.h"
#include "lobby/ResultView.h"
#include "lobby/ReviveView.h"
#include "lobby/ReviveWaitView.h"
#include "lobby/SkipThisLevelView.h"
#include "lobby/lab/LabScenes.h"
#include "lobby/lab/VexaGameManager.h"

using namespace Engine;

namespace Quorbit {

void RegisterLobby() {
  using namespace Lobby::UI;
  Register<ChatingView>();
  Register<CoinHud>();
  Register<GameStartScreen>();
  Register<IngameView>();
  Register<LobbyUIMain>();
  Register<PartialCoin>();
  Register<ResultView>();
  Register<ReviveView>();
  Register<ReviveWaitView>();
  Register<SkipThisLevelView>();

  Register<OnlineCheck::OnlineChecker::Comp_>();
  Register<OnlineCheck::UI::OfflineNotiView>();

  Register<LAB_::Fonts::FontsMain>();
  Register<LAB_::Haptic::LAB_HapticMain_>();
  Register<LAB_::LAB_BatchesMain_>();
  Register<LAB_::RawImageEnemise::RawImageEnemiseMain>();
  Register<VexaGameManager>();
}

}  // namespace Quorbit
