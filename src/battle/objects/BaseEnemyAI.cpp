/*
 * Binds a behaviour to the Enemy on its object: OnCreate routes the enemy's events to the virtual
 * handlers, and OnUpdate drives Update_AI while the enemy lives.
 */
#include "battle/objects/BaseEnemyAI.h"

#include "battle/flow/BattleManager.h"
#include "battle/flow/TimeManager.h"
#include "battle/player/Player.h"
#include "battle/units/Enemy.h"

namespace Quorbit {

std::string BaseEnemyAI::Check() const { return Owner().Get<Enemy>() ? "" : "it needs an Enemy on its object"; }

void BaseEnemyAI::OnCreate() {
  hostUnit = Owner().Get<Enemy>();
  if (!hostUnit) return;
  hostUnit->collisedEvent.Listen(*this, &BaseEnemyAI::collisedEvent);
  hostUnit->hitEvent.Listen(*this, &BaseEnemyAI::hitEvent);
}

void BaseEnemyAI::OnUpdate() {
  if (hostUnit && hostUnit->isAlive()) Update_AI(TimeManager::deltaTime());
}

// Measured along z, and negative once the character has passed it.
float BaseEnemyAI::DistanceAhead() const { return Owner().Position().z - Battle().player->Owner().Position().z; }

}  // namespace Quorbit
