#pragma once

namespace Engine {
class Node;
}

namespace Playtest {

/// Adds the game's own values to the answer of `state`. One that the present scene does not have is null.
void AddGameState(Engine::Node& state);

}  // namespace Playtest
