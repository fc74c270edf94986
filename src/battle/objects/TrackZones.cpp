/*
 * Turns contact with track pieces into calls on the player: riding a rail, leaving a wall,
 * falling, dying or being struck by a hammer. Most pieces hold no state and just pass the event
 * on. The hammer works out its angle and its direction from the same age and phase, so what is
 * seen and how the player is hit agree.
 */
#include "battle/objects/TrackZones.h"

#include "app/services/HapticUtil.h"
#include "battle/flow/BattleManager.h"
#include "battle/objects/JumpPads.h"
#include "battle/player/Player.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Spline.h"

using namespace Engine;

namespace Quorbit {

void AI_Track_GrindRail::Describe(Fields<AI_Track_GrindRail>& field) { ENGINE_FIELDS(field, _splineObj, jumpPad); }

const Spline* AI_Track_GrindRail::Rail() const { return _splineObj; }

void AI_Track_GrindRail::CollisionProc() {
  Battle().player->EnterGrindRailMode(_splineObj);
  PlayJumpSound();
  if (jumpPad) jumpPad->Play("Jump");
  Common::HapticUtil::Haptic_EnemyHit();
}

void AI_Track_WallRideExiter::CollisionProc() { Battle().player->ExitWallRideMode(); }
void AI_Track_FallZoneStarter::CollisionProc() { Battle().player->StartFall(); }
void AI_Track_FallZoneExiter::CollisionProc() { Battle().player->EndFall(); }
void AI_Track_FallDie::CollisionProc() { Battle().player->Die_Fall(); }

void DeadlyZoneAI::OnFirstFrame() {
  // The setting belongs to the BattleTrack on the same object. Without one there is nothing to
  // set.
  if (auto* track = Owner().Get<BattleTrack>()) track->AllowRecollision = true;
}

void AI_Track_ForceKillZone::CollisionProc() {
  // Cleared ahead of the call, so that Die finds it false.
  Battle().player->isNotDie = false;
  Battle().player->Die();
}

void AI_Hammer::Describe(Fields<AI_Hammer>& field) { ENGINE_FIELDS(field, _range, _cycleTime, _timeOffset, motion); }

// Subtracted as doubles and narrowed afterwards, so a long-running clock does not cost the small
// difference its precision.
float AI_Hammer::Age() const { return static_cast<float>(Time::Now() - _startTime); }
float AI_Hammer::PhaseAt(float time) const { return (_timeOffset + time) * 2 * PI / _cycleTime; }

// With a range of 60, a cycle of 1, no offset and no curve, times 0, 0.25 and 0.75 give 0, 60 and
// -60 degrees. A curve is read with the size of the swing, from 0 to 1, and the sign is put back
// afterwards, so both sides take the same shape.
float AI_Hammer::CalculateAngle(float time) const {
  const float swing = std::sin(PhaseAt(time));
  return _range * (motion.IsEmpty() ? swing : (swing < 0 ? -1.0f : 1.0f) * motion.Evaluate(std::abs(swing)));
}

// The cosine is the slope of the sine in PhaseAt, so its sign tells which way the angle is
// changing: 1 while it rises, -1 while it falls.
int AI_Hammer::CalculateDirection(float time) const { return static_cast<int>(glm::sign(std::cos(PhaseAt(time)))); }

void AI_Hammer::OnFirstFrame() { _startTime = Time::Now(); }
void AI_Hammer::OnUpdate() { Owner().SetLocalEuler({0, 0, CalculateAngle(Age())}); }
void AI_Hammer::CollisionProc() { Battle().player->HammerHit(CalculateDirection(Age())); }

}  // namespace Quorbit
