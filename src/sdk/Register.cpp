/*
 * Hands the ad card, ad strip and courier types to the engine's registry.
 */
#include "sdk/Register.h"

#include "engine/resources/Registry.h"
#include "sdk/local/AdPlaceholders.h"
#include "sdk/local/Later.h"

namespace Sdk {

void RegisterSdk() { Engine::Register<Local::AdCard, Local::AdStrip, Local::Courier>(); }

}  // namespace Sdk
