#pragma once

#include "battle/objects/BaseEnemyAI.h"

namespace Quorbit {

/// A piece of a broken wall, which shrinks away.
class Wall_Fragments final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<Wall_Fragments>& field);

  /// Only the first call counts.
  void StartShrink() {
    if (!std::exchange(_shrinkStarted, true)) StartRoutine(CO_Shrink());
  }

 private:
  Engine::Routine CO_Shrink();

  bool _shrinkStarted = false;
  float _shrinkDuration = 1;  // seconds of battle time
};

/// The bricks of a wall, and who may break it.
class Brickwork {
 public:
  static void Describe(Engine::Fields<Brickwork>& field);

  bool IsHit() const { return _isHit; }

 protected:
  /// Lets the bricks go and blows them apart; false when the wall was broken before.
  bool Burst(Engine::Vec3 origin, float force, float radius);

  Engine::LayerMask PlayerLayerMask, EnemyLayerMask;

 private:
  std::vector<Engine::Ref<Engine::Body>> pieces;
  bool _isHit = false;
};

/// A wall with a level, which skills break too.
class AI_Wall final : public BaseEnemyAI, public Brickwork {
 public:
  static void Describe(Engine::Fields<AI_Wall>& field);

  void Brickbreak(Engine::Vec3 collisionPos);

 private:
  void OnContactBegin(const Engine::Contact& contact) override;

  Engine::LayerMask AllyBulletLayerMask;
  std::vector<Engine::Ref<Wall_Fragments>> fragments;
};

/// A wall that only falls apart, without a sound.
class Wall_Breakable final : public Engine::Component, public Brickwork {
 public:
  void Brickbreak(Engine::Vec3 collisionPos) { Burst(collisionPos, 1000, 5); }

 private:
  void OnContactBegin(const Engine::Contact& contact) override;
};

}  // namespace Quorbit
