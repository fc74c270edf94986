#pragma once

#include "battle/objects/BaseEnemyAI.h"

/// The lines that take a run through its ending. The later ones act only in the phase before their own.
namespace Quorbit {

/// A line with a burst of confetti at each end.
class ConfettiLineAI : public BaseEnemyAI {
 public:
  static void Describe(Engine::Fields<ConfettiLineAI>& field);

 protected:
  void ShowConfetti(bool isShown);

 private:
  void OnFirstFrame() final { ShowConfetti(false); }

  Engine::Ref<Engine::Object> confetti_R, confetti_L;
};

/// The finish line proper: here the stage counts as cleared.
class AI_FinishLine final : public ConfettiLineAI {
 public:
  static void Describe(Engine::Fields<AI_FinishLine>& field);

 private:
  void collisedEvent() override;
  Engine::Routine FireworkSfxs();

  Engine::Ref<Engine::Animator> anim_Flag_L, anim_Flag_R;
};

class AI_FinishLine_BossRaid final : public ConfettiLineAI {
  void collisedEvent() override;
};

/// Starts the leap at the boss.
class AI_FinishLine_FinalAttack final : public BaseEnemyAI {
  void collisedEvent() override;
};

/// Hands the run over to the town.
class AI_FinishLine_Real final : public BaseEnemyAI {
  void collisedEvent() override;
};

}  // namespace Quorbit
