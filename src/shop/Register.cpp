#include "shop/Register.h"

#include "engine/resources/Registry.h"

namespace Quorbit {

void RegisterShop() { Engine::Register<>(); }

}  // namespace Quorbit
