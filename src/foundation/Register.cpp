#include "foundation/Register.h"

#include "engine/resources/Registry.h"

namespace Korvel {

void RegisterFoundation() { Engine::Register<>(); }

}  // namespace Korvel
