#include "lobby/Register.h"

#include "engine/resources/Registry.h"

namespace Quorbit {

void RegisterLobby() { Engine::Register<>(); }

}  // namespace Quorbit
