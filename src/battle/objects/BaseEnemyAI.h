#pragma once

#include "battle/units/BattleObject.h"

namespace Quorbit {

class Enemy;

/// Says what the `Enemy` on its object does beyond its fight rules.
class BaseEnemyAI : public Engine::Component {
 protected:
  /// Once, at the first touch of the living character.
  virtual void collisedEvent() {}
  /// Each time the host takes damage.
  virtual void hitEvent(int /*hitDmg*/) {}
  /// Each frame while the host lives, with the battle's frame time.
  virtual void Update_AI(float /*deltaTime*/) {}

  /// How far it is ahead of the character.
  float DistanceAhead() const;

  Engine::Ref<Enemy> hostUnit;

 private:
  void OnCreate() final;
  void OnUpdate() final;
  std::string Check() const final;
};

}  // namespace Quorbit
