#include "rewards/Register.h"

#include "engine/resources/Registry.h"

namespace Quorbit {

void RegisterRewards() { Engine::Register<>(); }

}  // namespace Quorbit
