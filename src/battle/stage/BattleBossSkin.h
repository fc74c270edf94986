#pragma once

#include "battle/Forward.h"
#include "engine/scene/Object.h"

namespace Korvel::Statics {
struct Boss;
}

namespace Quorbit {

/// The look of one boss, which collapses as a ragdoll when the boss dies.
class BattleBossSkin final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<BattleBossSkin>& field);

  Engine::Animator* Animator() const;
  Engine::Object* Model() const { return _model; }

  /// Lets go of the bones and flings them down the track.
  void Ragdollify();
  void ChangeToDeadMaterial();
  /// These fill the two lists from the look's active objects.
  void AddRigidbodies();
  void AddRenderers();

 private:
  void OnCreate() override;

  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::Object> _model;
  Engine::Ref<Engine::Body> _rootBone;
  std::vector<Engine::Ref<Engine::Object>> _fxList;
  std::vector<Engine::Ref<Engine::Body>> rigidbodys;
  std::vector<Engine::Ref<Engine::Renderer>> renderers;
};

/// Finds the look of a boss from the `Boss` table.
class BattleBossSpawnManager final : public Engine::Component {
 public:
  using BossRows = std::vector<const Korvel::Statics::Boss*>;

  /// Null, with an error line, outside the game scene.
  static BattleBossSpawnManager* Shared();

  /// Every row, in id order.
  const BossRows& GetBossData();
  /// How many of them appear in the campaign.
  int CountMaxPhase() const;
  // Templates; null, with an error line, when there is none.
  BattleBossSkin* GetCurBossSkin();
  BattleBossSkin* GetBossSkinByName(const std::string& name);

 private:
  void OnCreate() override { _shared = this; }

  static inline Engine::Ref<BattleBossSpawnManager> _shared;

  BossRows _bossInfoArray;
  int maxPhase = 0;
};

}  // namespace Quorbit
