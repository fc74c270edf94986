#pragma once

namespace Quorbit {

/// Registers the components and assets of the app core.
void RegisterApp();

}  // namespace Quorbit
