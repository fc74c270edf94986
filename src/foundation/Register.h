#pragma once

namespace Korvel {

/// Registers the components and assets of the foundation.
void RegisterFoundation();

}  // namespace Korvel
