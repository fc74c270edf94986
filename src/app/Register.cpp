#include "app/Register.h"

#include "engine/resources/Registry.h"

namespace Quorbit {

void RegisterApp() { Engine::Register<>(); }

}  // namespace Quorbit
