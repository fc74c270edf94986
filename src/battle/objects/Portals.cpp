/*
 * Carries the character into a bonus world or to a raid's boss, and opens the popup at the way
 * out. The update methods keep the door's animation in step, and a collision leads to Enter, after
 * a level test except at the boss's portal. Enter does the passage once and then retires the
 * portal.
 */
#include "battle/objects/Portals.h"

#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/units/Enemy.h"
#include "bossraid/BossRaidManager.h"
#include "engine/animation/Animator.h"

namespace Quorbit {
namespace {

constexpr float PORTAL_SHOW_DISTANCE = 999;
constexpr float GOOD_PORTAL_SHOW_DISTANCE = 80;

}  // namespace

void PortalAI::SetOpen(bool isOpen) {
  isOpened = isOpen;
  Engine::Animator* door = hostUnit->animator;
  // The animator is written only when its value differs, since this is called on every update. A
  // portal may also have no door animator.
  if (door && door->GetBool("IsOpen") != isOpen) door->SetBool("IsOpen", isOpen);
}

bool PortalAI::IsLevelEnough() const { return Battle().player->level >= hostUnit->initialLevel; }

void PortalAI::Enter(bool isHardMode) {
  // Claimed before the passage starts, so a repeated contact cannot enter twice.
  if (std::exchange(isEntered, true)) return;
  Battle().EnterAnotherDimension(isHardMode);
  Battle().UnregistEnemy(*hostUnit);  // Or it would be shown again, for being near.
  Owner().SetActive(false);
}

void AI_Portal::Update_AI(float) {
  isShowed |= DistanceAhead() < PORTAL_SHOW_DISTANCE;
  SetOpen(true);
}

void AI_Portal::collisedEvent() {
  if (IsLevelEnough()) Enter(false);
}

void AI_Portal_Good::Update_AI(float) {
  // The flag latches: once the portal has come within 80 it counts as shown, whatever the distance
  // later. Until then the door is left as it is, and afterwards it follows the player's level at
  // each update.
  isShowed |= DistanceAhead() < GOOD_PORTAL_SHOW_DISTANCE;
  if (isShowed) SetOpen(Battle().player->level >= hostUnit->level);
}

void AI_Portal_Good::collisedEvent() {
  if (IsLevelEnough()) Enter(true);
}

void AI_Portal_Boss::OnFirstFrame() {
  SetOpen(true);
  hostUnit->PlayAnimation("Gate_Open_Loop");
}

void AI_Portal_Out::collisedEvent() {
  if (!BossRaidManager::IsBossStage()) BattleUIManager::Shared()->ShowBonusWavePopup();
}

}  // namespace Quorbit
