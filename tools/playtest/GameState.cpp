/*
 * Reads the user's record and the battle into the state. Every key is set on each call, with null
 * for what is absent, so a caller can tell an unknown key from a value not there yet.
 */
#include "playtest/GameState.h"

#include "app/save/User.h"
#include "app/startup/Loader.h"
#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"

using namespace Engine;
using Korvel::Core::User;

namespace Playtest {

void AddGameState(Node& state) {
  state.Set("loaded", Korvel::Core::Loader::IsDone());
  // Asking for a record that is not loaded would create it.
  state.Set("stage", User::IsInitialize() ? Node(User::Stage()) : Node());
  state.Set("coins", User::IsInitialize() ? Node(User::Coin()) : Node());

  // `Exists` is asked before `Battle()` is used. The four values below depend on this one pointer.
  const Quorbit::Player* player = Quorbit::BattleManager::Exists() ? Quorbit::Battle().player.Get() : nullptr;
  state.Set("phase", player ? ToNode(Quorbit::Battle().phase) : Node());
  state.Set("playerPhase", player ? ToNode(player->Phase()) : Node());
  state.Set("level", player ? Node(player->level) : Node());
  state.Set("position", player ? ToNode(player->Owner().Position()) : Node());
}

}  // namespace Playtest
