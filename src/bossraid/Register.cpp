#include "bossraid/Register.h"

#include "engine/resources/Registry.h"

namespace Quorbit {

void RegisterBossRaid() { Engine::Register<>(); }

}  // namespace Quorbit
