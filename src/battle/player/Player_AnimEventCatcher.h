#pragma once

#include "engine/scene/Component.h"

namespace Quorbit {

/// Sits beside the animator of the character's model, and turns its animation events into calls on the game.
class Player_AnimEventCatcher final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<Player_AnimEventCatcher>& field);

  void BossKillEvent();
  /// It lasts until `EndSlowMotion`.
  void StartSlowMotion(float timeScaleMult);
  void StartSlowMotion_WithCamAniSlow(float timeScaleMult);
  void EndSlowMotion();
  void FinishGame();
  /// 0 gives the run speed back.
  void OverridePlayerMoveSpeed(float speed);
  void Create_IlsumBullet();
  void Create_AxeBullet();
  void Create_BossRaidSkillBullet();
};

}  // namespace Quorbit
