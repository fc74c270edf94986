#include "lobby/Register.h"

#include "engine/resources/Registry.h"
#include "lobby/LobbyUIMain.h"

namespace Quorbit {

void RegisterLobby() { Engine::Register<Lobby::UI::LobbyUIMain, Lobby::UI::IngameView, CoinHud>(); }

}  // namespace Quorbit
