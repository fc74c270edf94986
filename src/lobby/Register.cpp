#include "lobby/Register.h"

#include "engine/resources/Registry.h"
#include "lobby/ChatingView.h"
#include "lobby/CoinHud.h"
#include "lobby/IngameView.h"
#include "lobby/LobbyUIMain.h"
#include "lobby/PartialCoin.h"
#include "lobby/ReviveView.h"
#include "lobby/SkipThisLevelView.h"

using namespace Engine;

namespace Quorbit {

void RegisterLobby() {
  using namespace Lobby::UI;
  Register<ChatingView>();
  Register<CoinHud>();
  Register<IngameView>();
  Register<LobbyUIMain>();
  Register<PartialCoin>();
  Register<ReviveView>();
  Register<SkipThisLevelView>();
}

}  // namespace Quorbit
