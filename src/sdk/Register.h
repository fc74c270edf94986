#pragma once

namespace Sdk {

/// Registers the components and assets of the outside services' stand-ins.
void RegisterSdk();

}  // namespace Sdk
