#pragma once

namespace Quorbit {

/// Registers the components and assets of this folder.
void RegisterLobby();

}  // namespace Quorbit
