/*
 * Moves the camera rig after the player. The SetCameraTarget methods each write one axis of
 * Cam_Target, and ApplyCameraTarget carries that point to cameraContainer, x and z at once and y
 * smoothed over time. A target set after ApplyCameraTarget shows only at the next call.
 */
#include "battle/flow/BattleManager.h"
#include "battle/flow/BlendOver.h"
#include "battle/flow/TimeManager.h"
#include "battle/player/Player.h"
#include "battle/stage/StageConfig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "foundation/util/tessel/Transforms.h"

using namespace Engine;

namespace Quorbit {
namespace {

constexpr float HEIGHT_SMOOTH_TIME = 0.1f;
constexpr float HEIGHT_MAX_SPEED = 1000;
constexpr float CENTERING_TIME = 0.5f;

}  // namespace

void BattleManager::PlayCamera(std::string_view state) {
  if (camAni) camAni->Play(state);
}

void BattleManager::SetEndgameCamFollowY(Object* target) { endgame_CamFollowY_PlayerPivot = target; }

void BattleManager::SetCameraRigHeight(float y) { tesselExtension::SetY(*cameraContainer, y); }

void BattleManager::SetCameraTargetX() {
  // With the pivot at 0, the player at 4 and a rate of 0.5, the camera aims at 2.
  Cam_Target.x = Lerp(player->DimensionPivotPosX(), player->Owner().Position().x, Cam_MoveRatePerPlayerMovement);
}

void BattleManager::SetCameraTargetY_Ingame(bool isGrounded) {
  const float playerY = player->Owner().Position().y;
  // In the air the target can only sink, so a jump doesn't lift the camera: from 2, a player at 5
  // leaves 2, and one at 1 gives 1.
  Cam_Target.y = isGrounded ? playerY : std::min(playerY, Cam_Target.y);
  // The first call goes on to snap the rig to its height; later ones leave the move to the
  // smoothing.
  if (std::exchange(cameraPosY_isInit, true)) return;
  cameraPosY_Velocity = 0;
  SetCameraRigHeight(Cam_Target.y);
}

void BattleManager::SetCameraTargetY_Endgame() {
  if (data_StageConfig->endGame_CamFollowsPlayerY && endgame_CamFollowY_PlayerPivot) {
    Cam_Target.y = endgame_CamFollowY_PlayerPivot->Position().y;
  }
}

void BattleManager::SetCameraTargetZ() { Cam_Target.z = player->Owner().Position().z; }

void BattleManager::ApplyCameraTarget() {
  if (Approximately(Time::Delta(), 0)) return;
  const float y = SmoothDamp(cameraContainer->Position().y, Cam_Target.y, cameraPosY_Velocity, HEIGHT_SMOOTH_TIME,
                             HEIGHT_MAX_SPEED, TimeManager::deltaTime());
  cameraContainer->SetPosition({Cam_Target.x, y, Cam_Target.z});
}

Routine BattleManager::CamContainer_MoveToCenterWhile1Sec() {
  // Both ends are read once, when the routine is made.
  const float from = cameraContainer->LocalPosition().x, to = player->DimensionPivotPosX();
  return BlendOver(CENTERING_TIME, TimeManager::deltaTime,
                   [this, from, to](float t) { tesselExtension::SetLocalX(*cameraContainer, Lerp(from, to, t)); });
}

}  // namespace Quorbit
