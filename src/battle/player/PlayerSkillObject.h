#pragma once

#include "battle/flow/GameTimer.h"
#include "engine/scene/Object.h"

namespace Quorbit {

class Enemy;
class Player;

/// A pooled skill effect that flies down the track for a while. What it touches dies, unless a `BaseBulletAI` beside it
/// decides otherwise.
class PlayerSkillObject final : public Engine::Component {
 public:
  /// It appears at `position`, touching nothing on its way there.
  Engine::Object& Init(Player& host, float lifeTime, float forwardSpeed, Engine::Vec3 position);
  /// Back to its pool.
  void TurnOff() { Owner().SetActive(false); }

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnContactBegin(const Engine::Contact& contact) override;
  void CollisionProc(const Engine::Object& other);

  Engine::Ref<Player> hostPlayer;
  float speed = 0;
  GameTimer skillDurationTime;
};

/// Decides what the skill object beside it does to an enemy.
class BaseBulletAI : public Engine::Component {
 public:
  virtual void hitEvent(Enemy*) {}

 protected:
  Engine::Ref<PlayerSkillObject> host;

 private:
  void OnFirstFrame() override { host = Owner().Get<PlayerSkillObject>(); }
};

/// The thrown axe: it mows down all that can be attacked, and stops in the first elite.
class BulletAI_IceAxe final : public BaseBulletAI {
 public:
  void hitEvent(Enemy* hitEnemy) override;

 private:
  void OnEnable() override { isDead = false; }
  void OnAfterUpdate() override;

  bool isDead = false;
};

/// The slash of the skill jump.
class BulletAI_Ilsum final : public BaseBulletAI {
 public:
  void hitEvent(Enemy* hitEnemy) override;
};

}  // namespace Quorbit
