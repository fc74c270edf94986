#include "arcadeidle/Register.h"

#include "engine/resources/Registry.h"

namespace Quorbit {

void RegisterArcadeIdle() { Engine::Register<>(); }

}  // namespace Quorbit
