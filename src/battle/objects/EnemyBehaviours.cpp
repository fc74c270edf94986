/*
 * Adds what particular enemies do when hit or as the frames pass, on top of the hooks of
 * BaseEnemyAI. The handlers use hostUnit unchecked and so rely on an Enemy being on the same
 * object.
 */
#include "battle/objects/EnemyBehaviours.h"

#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyAddOns.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace Quorbit {
namespace {

constexpr Vec3 KICK_IMPULSE{0, 10, 200};
constexpr float GRAY_DELAY = 0.5f;
constexpr int UNBEATABLE_LEVEL = 9999;
constexpr float IGNITION_DISTANCE = 50;

}  // namespace

// One hit that does damage is enough to count the boss as defeated.
void AI_Boss::hitEvent(int) {
  Battle().isBossDefeated = true;
  PlaySfx(Battle().koSFX, 0.3f);
}

void AI_Elite_Throw::Describe(Fields<AI_Elite_Throw>& field) {
  ENGINE_FIELDS(field, _hipRigid, _pieces, _hpGuageUI, _strongFX);
}

void AI_Elite_Throw::OnFirstFrame() {
  hostUnit->SetIsTurnGrayWhenDie(false);
  // Kinematic bodies ignore forces, so the pieces hold together until the kick releases them.
  for (const auto& piece : _pieces) piece->SetKinematic(true);
}

void AI_Elite_Throw::hitEvent(int) {
  // A character of equal level already kicks it apart; a weaker one leaves it whole.
  if (Battle().player->level < hostUnit->level) return;
  for (const auto& piece : _pieces) {
    piece->SetKinematic(false);
    piece->AddImpulse(KICK_IMPULSE);
  }
  hostUnit->Die();                // The blow has killed it already, so its death, and its reward, count twice.
  hostUnit->isDieFlying = false;  // Its pieces do the flying. Felled by a skill, it flies off like any other.
  // A running animator would keep posing the parts that physics now has to move.
  if (hostUnit->animator) hostUnit->animator->SetEnabled(false);
  if (_hipRigid) _hipRigid->AddImpulse(KICK_IMPULSE);
  Show(_hpGuageUI, false);
  Show(_strongFX, false);
  Battle().WaitAndAction(GRAY_DELAY, [host = hostUnit] {
    // The host may be gone when the half second is over, so the captured reference is tested
    // first.
    if (host) host->TurnGrayAllMaterials();
  });
}

void AI_FireBullet::Describe(Fields<AI_FireBullet>& field) { ENGINE_FIELDS(field, strongIcon, lvText); }

void AI_FireBullet::OnFirstFrame() {
  const int playerLevel = Battle().player->level;
  // The level is fixed on the first frame and doesn't follow the character's later growth.
  hostUnit->level = hostUnit->initialLevel = hostUnit->isAlwaysPlayerDefeatThis ? UNBEATABLE_LEVEL : playerLevel;
  // Either the icon or the level text shows, never both. At character level 12 an ordinary ball
  // gets level 12 and shows the text; one marked as always winning gets 9999 and shows the icon.
  Show(strongIcon, playerLevel < hostUnit->level);
  Show(lvText, playerLevel >= hostUnit->level);
  if (lvText) lvText->SetText(fmt::format("{0}等级", hostUnit->level));
}

// On the engine's clock: a slow motion does not hold it up.
void AI_FireBullet::Update_AI(float) {
  // Stands still outside RUNNING. The minus sign sends it towards lower z: a speed of 10 over 0.02
  // seconds moves it by -0.2.
  if (Battle().phase == E_GamePhase::RUNNING) MoveZ(-Time::Delta() * hostUnit->moveSpeed);
}

void AI_FlamePillar::Describe(Fields<AI_FlamePillar>& field) { ENGINE_FIELDS(field, _guideFX, _fireFX); }

void AI_FlamePillar::OnFirstFrame() {
  Show(_fireFX, false);
  Show(_guideFX, false);
}

void AI_FlamePillar::Update_AI(float) {
  // The distance is tested first, so the flag isn't used up while the character is still far away.
  // It keeps the fire from being shown anew each frame.
  if (DistanceAhead() < IGNITION_DISTANCE && !std::exchange(_isFired, true)) Show(_fireFX, true);
}

}  // namespace Quorbit
