#pragma once

#include "battle/objects/BaseEnemyAI.h"

/// Fighters and hazards. Who hurts whom is in their fight rules; these add the rest.
namespace Quorbit {

class EnemyAddOn_ShowLevelBox;
class EnemyAddOn_ShowStrongFX;

class AI_Elite final : public BaseEnemyAI {};
class AI_Spike final : public BaseEnemyAI {};

class AI_Boss final : public BaseEnemyAI {
  void hitEvent(int hitDmg) override;
};

/// An elite that is kicked down the track in pieces.
class AI_Elite_Throw final : public BaseEnemyAI {
 public:
  static void Describe(Engine::Fields<AI_Elite_Throw>& field);

 private:
  void OnFirstFrame() override;
  void hitEvent(int hitDmg) override;

  Engine::Ref<Engine::Body> _hipRigid;
  std::vector<Engine::Ref<Engine::Body>> _pieces;
  Engine::Ref<EnemyAddOn_ShowLevelBox> _hpGuageUI;
  Engine::Ref<EnemyAddOn_ShowStrongFX> _strongFX;
};

/// A ball of fire that comes down the track, at the character's level or far above it.
class AI_FireBullet final : public BaseEnemyAI {
 public:
  static void Describe(Engine::Fields<AI_FireBullet>& field);

  void MoveZ(float zAmount) { Owner().Translate(Engine::FORWARD * zAmount); }

 private:
  void OnFirstFrame() override;
  void Update_AI(float deltaTime) override;

  Engine::Ref<Engine::Image> strongIcon;
  Engine::Ref<Engine::Text> lvText;
};

/// Lights up as the character comes near.
class AI_FlamePillar final : public BaseEnemyAI {
 public:
  static void Describe(Engine::Fields<AI_FlamePillar>& field);

 private:
  void OnFirstFrame() override;
  void Update_AI(float deltaTime) override;

  bool _isFired = false;
  Engine::Ref<Engine::Object> _guideFX, _fireFX;
};

}  // namespace Quorbit
