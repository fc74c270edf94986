/*
 * Switches off the battle's layers and camera animation once, then places the camera anew from the
 * character's position after each update.
 */
#include "arcadeidle/ArcadeIdleCamera.h"

#include "arcadeidle/ArcadeIdleManager.h"
#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/render/Camera.h"

using namespace Engine;

namespace Quorbit::ArcadeIdle {

void ArcadeIdleCamera::Describe(Fields<ArcadeIdleCamera>& field) { ENGINE_FIELDS(field, offset, rotation); }

void ArcadeIdleCamera::Init() {
  const BattleManager& battle = Battle();
  Show(battle.enemyLayer, false);
  Show(battle.bgLayer, false);
  if (battle.camAni) battle.camAni->SetEnabled(false);
  SetEnabled(true);
  Owner().Get<Camera>()->cullingMask = ~LayerMask::Named("RunOnly");
  target = Town().Player().Owner();
  isIdle = true;
}

void ArcadeIdleCamera::OnAfterUpdate() {
  // `target` is not set before `Init`.
  if (!isIdle) return;
  const Vec3 followed = target->Position();
  // The target's own height is ignored: with an offset of y 20 and z -10, a target at (3, 1, 50)
  // puts the camera at (3, 20, 40).
  Owner().SetPosition({followed.x, offset.y, followed.z + offset.z});
  Owner().SetRotation(Euler(rotation));
}

}  // namespace Quorbit::ArcadeIdle
