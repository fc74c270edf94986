#include "bossraid/Register.h"

#include "bossraid/BossRaidUIMain.h"
#include "engine/resources/Registry.h"

namespace Quorbit {

void RegisterBossRaid() { Engine::Register<BossRaidUIMain>(); }

}  // namespace Quorbit
