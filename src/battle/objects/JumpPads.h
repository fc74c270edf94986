#pragma once

#include "battle/objects/BaseEnemyAI.h"

/// The pads that throw the character into its special moves. Each works once.
namespace Quorbit {

class Player;

void PlayJumpSound();

/// What all pads do: a vibration, and the icon over them turning into a burst.
class PadAI : public BaseEnemyAI {
 public:
  static void Describe(Engine::Fields<PadAI>& field);

 protected:
  void Spring();

 private:
  void OnFirstFrame() final { ShowIcon(); }
  void collisedEvent() final;
  virtual void Launch(Player& player) = 0;
  void ShowIcon();

  Engine::Ref<Engine::Object> _skillIconAnimObj, _acquireFX;
  bool _isUsed = false;
};

class AI_JumpPad final : public PadAI {
  void Launch(Player& player) override;
};

/// The low jump with a slash.
class AI_JumpPad_Ilsum final : public PadAI {
  void Launch(Player& player) override;
};

/// The long jump.
class AI_JumpPad_FinishLine final : public PadAI {
  void Launch(Player& player) override;
};

class AI_JumpPad_Axe final : public PadAI {
  void Launch(Player& player) override;
};

class AI_JumpPad_RopeSwing final : public PadAI {
  void Launch(Player& player) override;
};

class AI_JumpPad_WallRide final : public PadAI {
 public:
  static void Describe(Engine::Fields<AI_JumpPad_WallRide>& field);

 private:
  void Launch(Player& player) override;

  E_DIR _jumpDir = E_DIR::RIGHT;
};

class AI_DashPad final : public PadAI {
 public:
  static void Describe(Engine::Fields<AI_DashPad>& field);

  float DashAmount() const { return dashAmount; }

 private:
  void Launch(Player& player) override;

  float dashAmount = 40;
  bool isWaterDash = false;
};

}  // namespace Quorbit
