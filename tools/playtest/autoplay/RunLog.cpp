/*
 * Follows one run at a time, frame by frame, and adds a record to the list when its battle is
 * gone. What a run needs at its end is gathered while it lasts, since the battle can no longer be
 * asked by then.
 */
#include "playtest/autoplay/RunLog.h"

#include <cmath>

#include "app/save/User.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/TimeManager.h"
#include "battle/player/Player.h"

using namespace Engine;
using namespace Quorbit;
using Korvel::Core::User;

namespace Playtest {

void RunLog::Observe() {
  // The run is emptied before it is closed, so the same call can already begin the next one.
  if (_run && !_run->battle) Close(*std::exchange(_run, std::nullopt));
  if (!BattleManager::Exists()) return;
  if (!_run && Battle().IsRunningPhase()) _run = Run{&Battle(), User::Stage(), User::Coin()};
  if (_run) Follow(*_run);
}

void RunLog::Follow(Run& run) {
  using enum E_GamePhase;
  const E_GamePhase phase = run.battle->phase;
  const Player& player = *run.battle->player;
  // Only living frames count, so the last value before a death stays.
  if (player.isAlive() && (phase == RUNNING || phase == ENDGAME)) run.level = player.level;
  if (player.isAlive() && phase == RUNNING) run.seconds += TimeManager::deltaTime();
  // If neither outcome is seen, the default "fell" stands.
  if (phase == IDLE_ENTER || phase == BS_VICTORY) run.outcome = "won";
  if (phase == DEAD || phase == BS_DEFEAT) run.outcome = "beaten";
}

void RunLog::Close(const Run& run) {
  _runs.Add(Node::Map({{"stage", run.stage},
                       {"outcome", run.outcome},
                       {"level", run.level},
                       {"coins", SaturatingSubtract(User::Coin(), run.coinsBefore)},
                       {"seconds", std::round(run.seconds * 10) / 10}}));
  ++_count;
}

}  // namespace Playtest
