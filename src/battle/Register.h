#pragma once

namespace Quorbit {

/// Registers the components and assets of this folder.
void RegisterBattle();

}  // namespace Quorbit
