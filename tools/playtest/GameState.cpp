#include "playtest/GameState.h"

#include "app/startup/Loader.h"
#include "engine/core/Node.h"

using namespace Engine;

namespace Playtest {

void AddGameState(Node& state) {
  state.Set("loaded", Korvel::Core::Loader::IsDone());
  for (const char* key : {"phase", "playerPhase", "stage", "coins", "level", "position"}) state.Set(key, {});
}

}  // namespace Playtest
