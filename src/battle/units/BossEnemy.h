#pragma once

#include "battle/units/Enemy.h"

namespace Quorbit {

class BattleBossSkin;

/// The boss at the end of a stage. It wears the look of the campaign's current boss, or of the raided one, and is never
/// in the hub's roster.
class BossEnemy final : public Enemy {
 public:
  static void Describe(Engine::Fields<BossEnemy>& field);

  BattleBossSkin* Skin() const;
  /// Replaces the worn look by a copy of this template.
  void SetSkin(const BattleBossSkin& skin);

  using Enemy::Die;
  bool Die() override;

 private:
  void OnFirstFrame() override;
  void UpdateDieFlying() override {}  // The ragdoll does its flying.

  Engine::Ref<BattleBossSkin> _skin;
  Engine::Ref<Engine::Object> _rootBone;
  Engine::Vec3 dieFlyingRotation{0};
};

}  // namespace Quorbit
