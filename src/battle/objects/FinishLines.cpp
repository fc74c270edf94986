/*
 * Turns the character's first touch of a line into the next step of the battle. On the normal
 * track the finish line opens ENDGAME, the final attack line ENDGAME_CLIMAX and the real line
 * IDLE_ENTER; a boss raid has its own line.
 */
#include "battle/objects/FinishLines.h"

#include "battle/flow/BattleManager.h"
#include "battle/flow/PlayerDataManager.h"
#include "battle/units/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"

using namespace Engine;

namespace Quorbit {

void ConfettiLineAI::Describe(Fields<ConfettiLineAI>& field) { ENGINE_FIELDS(field, confetti_R, confetti_L); }

void ConfettiLineAI::ShowConfetti(bool isShown) {
  Show(confetti_R, isShown);
  Show(confetti_L, isShown);
}

void AI_FinishLine::Describe(Fields<AI_FinishLine>& field) {
  field.Base<ConfettiLineAI>();
  ENGINE_FIELDS(field, anim_Flag_L, anim_Flag_R);
}

void AI_FinishLine::collisedEvent() {
  Battle().UnregistEnemy(*hostUnit);
  Battle().SwitchPhase(E_GamePhase::ENDGAME);
  ShowConfetti(true);
  for (Animator* flag : {anim_Flag_L, anim_Flag_R}) {
    if (flag) flag->Play("Finish");
  }
  PlaySfx(Battle().applauseSFX_Small, 0.6f);
  StartRoutine(FireworkSfxs());
  // Comes after the phase switch. From here on the saved stage is the next one, which is why
  // DiaHelper steps back by one for the boss just beaten.
  PlayerDataManager::Shared()->AdvanceStage();
}

Routine AI_FinishLine::FireworkSfxs() {
  PlaySfx(Battle().fireWorkSFX, 0.3f);
  co_await Seconds(0.05f);
}

void AI_FinishLine_BossRaid::collisedEvent() {
  Battle().UnregistEnemy(*hostUnit);
  Battle().BossRaid_Start();
}

void AI_FinishLine_FinalAttack::collisedEvent() {
  // Counts only when ENDGAME is under way, so a touch in another phase can't skip or repeat a
  // step.
  if (Battle().phase == E_GamePhase::ENDGAME) Battle().SwitchPhase(E_GamePhase::ENDGAME_CLIMAX);
}

void AI_FinishLine_Real::collisedEvent() {
  // Needs the climax first; reached straight from ENDGAME, this line does nothing.
  if (Battle().phase == E_GamePhase::ENDGAME_CLIMAX) Battle().SwitchPhase(E_GamePhase::IDLE_ENTER);
}

}  // namespace Quorbit
