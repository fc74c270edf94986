#include "playtest/GameState.h"

#include "app/save/User.h"
#include "app/startup/Loader.h"
#include "engine/core/Node.h"

using namespace Engine;
using Korvel::Core::User;

namespace Playtest {

void AddGameState(Node& state) {
  state.Set("loaded", Korvel::Core::Loader::IsDone());
  // Asking for a record that is not loaded would create it.
  state.Set("stage", User::IsInitialize() ? Node(User::Stage()) : Node());
  state.Set("coins", User::IsInitialize() ? Node(User::Coin()) : Node());
  for (const char* key : {"phase", "playerPhase", "level", "position"}) state.Set(key, {});
}

}  // namespace Playtest
