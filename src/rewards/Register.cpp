#include "rewards/Register.h"

#include "engine/resources/Registry.h"
#include "rewards/ShadowRewardSkinRoot.h"

namespace Quorbit {

void RegisterRewards() { Engine::Register<Ingame::ShadowRewardSkinRoot>(); }

}  // namespace Quorbit
