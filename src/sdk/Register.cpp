#include "sdk/Register.h"

#include "engine/resources/Registry.h"

namespace Sdk {

void RegisterSdk() { Engine::Register<>(); }

}  // namespace Sdk
