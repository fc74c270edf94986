#pragma once

namespace Engine {
class Platform;
}

namespace Quorbit {

/// Registers the components and assets of every floor.
void RegisterGame();

/// Starts the game on a host: registers it, opens its content and loads the first scene, or the one that the host's
/// options name. Throws `std::runtime_error` when there is no such scene.
void Boot(Engine::Platform& host);

}  // namespace Quorbit
