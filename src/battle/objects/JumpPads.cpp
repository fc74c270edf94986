/*
 * Throws the player into a special move at the first touch of a pad. PadAI handles the contact: it
 * marks the pad used, vibrates, calls the derived Launch and then refreshes the icon. Each derived
 * pad names the player's move and adds its own mix of sound, spring animation and camera state.
 * The pads with fields of their own describe PadAI's first, so that the shared icon and effect are
 * included.
 */
#include "battle/objects/JumpPads.h"

#include "app/services/HapticUtil.h"
#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "battle/units/Enemy.h"
#include "engine/core/Fields.h"

using namespace Engine;

namespace Quorbit {
namespace {

void FollowWithCamera(std::string_view state) {
  Battle().PlayCamera(state);
  Battle().SetCameraTargetY_Ingame(true);
}

}  // namespace

void PlayJumpSound() { PlaySfx(Battle().sfx_jump, 0.6f); }

void PadAI::Describe(Fields<PadAI>& field) { ENGINE_FIELDS(field, _skillIconAnimObj, _acquireFX); }

// One flag drives both objects in opposition: the first frame shows the icon, and the call after a
// launch swaps it for the burst.
void PadAI::ShowIcon() {
  Show(_skillIconAnimObj, !_isUsed);
  Show(_acquireFX, _isUsed);
}

void PadAI::Spring() { hostUnit->PlayAnimation("Jump"); }

void PadAI::collisedEvent() {
  // The flag is set before anything else happens, so further contacts stop here, even one that
  // arises during Launch.
  if (std::exchange(_isUsed, true)) return;
  Common::HapticUtil::Haptic_EnemyHit();
  Launch(*Battle().player);
  ShowIcon();
}

void AI_JumpPad::Launch(Player& player) {
  player.Jump();
  PlayJumpSound();
  Spring();
  FollowWithCamera("Action_Jump");
}

void AI_JumpPad_Ilsum::Launch(Player& player) {
  player.Jump_Ilsum();
  Spring();
  FollowWithCamera("Action_Ilsum");
}

void AI_JumpPad_FinishLine::Launch(Player& player) {
  player.Jump_FinishLine();
  PlayJumpSound();
  Spring();
  Battle().PlayCamera("Action_LongJump");
}

void AI_JumpPad_Axe::Launch(Player& player) { player.StartAxeAnim(); }

void AI_JumpPad_RopeSwing::Launch(Player& player) {
  player.EnterRopeSwing();
  PlayJumpSound();
  Spring();
}

void AI_JumpPad_WallRide::Describe(Fields<AI_JumpPad_WallRide>& field) {
  field.Base<PadAI>();
  ENGINE_FIELDS(field, _jumpDir);
}

void AI_JumpPad_WallRide::Launch(Player& player) {
  player.EnterWallRideMode(_jumpDir);
  PlayJumpSound();
  Spring();
}

void AI_DashPad::Describe(Fields<AI_DashPad>& field) {
  field.Base<PadAI>();
  ENGINE_FIELDS(field, dashAmount, isWaterDash);
}

void AI_DashPad::Launch(Player& player) {
  PlaySfx(Battle().sfx_skill);
  player.Dash(dashAmount, isWaterDash);
}

}  // namespace Quorbit
