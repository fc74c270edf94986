/*
 * Passes named events on to the battle: the boss's death, slow motion, the end of the game, run
 * speed and skill bullets. It keeps no state; `Describe` publishes the methods, and they act on
 * the battle, its player or the shared `TimeManager`.
 */
#include "battle/player/Player_AnimEventCatcher.h"

#include "battle/flow/BattleManager.h"
#include "battle/flow/TimeManager.h"
#include "battle/player/Player.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"

using namespace Engine;

namespace Quorbit {

void Player_AnimEventCatcher::Describe(Fields<Player_AnimEventCatcher>& field) {
  using Self = Player_AnimEventCatcher;
  // These strings are the names under which the methods can be found, so renaming one cuts off
  // whatever refers to it.
  field.Action("BossKillEvent", &Self::BossKillEvent);
  field.Action("StartSlowMotion", &Self::StartSlowMotion);
  field.Action("StartSlowMotion_WithCamAniSlow", &Self::StartSlowMotion_WithCamAniSlow);
  field.Action("EndSlowMotion", &Self::EndSlowMotion);
  field.Action("FinishGame", &Self::FinishGame);
  field.Action("OverridePlayerMoveSpeed", &Self::OverridePlayerMoveSpeed);
  field.Action("Create_IlsumBullet", &Self::Create_IlsumBullet);
  field.Action("Create_AxeBullet", &Self::Create_AxeBullet);
  field.Action("Create_BossRaidSkillBullet", &Self::Create_BossRaidSkillBullet);
}

void Player_AnimEventCatcher::BossKillEvent() { Battle().KillStageBoss(); }

void Player_AnimEventCatcher::StartSlowMotion(float timeScaleMult) {
  TimeManager::Shared()->SlowMotion(TimeManager::UNTIL_ENDED, timeScaleMult);
}

void Player_AnimEventCatcher::StartSlowMotion_WithCamAniSlow(float timeScaleMult) {
  StartSlowMotion(timeScaleMult);
  Battle().camAni->SetSpeed(timeScaleMult);
}

void Player_AnimEventCatcher::EndSlowMotion() {
  TimeManager::Shared()->EndSlowMotion();
  // Both ways of starting slow motion end here, so the camera is set to 1 even when
  // `StartSlowMotion` ran alone.
  Battle().camAni->SetSpeed(1);
}

void Player_AnimEventCatcher::FinishGame() {
  // Outside the climax the event is dropped, so a repeated one cannot start the idle phase again.
  if (Battle().phase == E_GamePhase::ENDGAME_CLIMAX) Battle().SwitchPhase(E_GamePhase::IDLE_ENTER);
}

void Player_AnimEventCatcher::OverridePlayerMoveSpeed(float speed) { Battle().SetPlayerMoveSpeed(speed); }
void Player_AnimEventCatcher::Create_IlsumBullet() { Battle().player->DoSkill_Ilsum(); }
void Player_AnimEventCatcher::Create_AxeBullet() { Battle().player->DoSkill_Axe(); }
void Player_AnimEventCatcher::Create_BossRaidSkillBullet() { Battle().player->DoSkill(); }

}  // namespace Quorbit
