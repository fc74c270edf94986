#include "battle/Register.h"

#include "engine/resources/Registry.h"

namespace Quorbit {

void RegisterBattle() { Engine::Register<>(); }

}  // namespace Quorbit
