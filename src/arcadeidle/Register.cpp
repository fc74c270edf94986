#include "arcadeidle/Register.h"

#include "arcadeidle/StackPlace.h"
#include "engine/resources/Registry.h"

namespace Quorbit {

void RegisterArcadeIdle() { Engine::Register<ArcadeIdle::StackPlace>(); }

}  // namespace Quorbit
