#pragma once

#include "battle/objects/BattleTrack.h"
#include "engine/core/Curve.h"

/// The behaviours of track pieces.
namespace Quorbit {

class AI_Track_GrindRail final : public BaseTrackAI {
 public:
  static void Describe(Engine::Fields<AI_Track_GrindRail>& field);

  const Engine::Spline* Rail() const;

 private:
  void CollisionProc() override;

  Engine::Ref<Engine::Spline> _splineObj;
  Engine::Ref<Engine::Animator> jumpPad;
};

/// The end of a wall to ride.
class AI_Track_WallRideExiter final : public BaseTrackAI {
  void CollisionProc() override;
};

/// A zone that acts at every touch, since a revived character may come to it again.
class DeadlyZoneAI : public BaseTrackAI {
  void OnFirstFrame() final;
};

/// Lies under the track.
class AI_Track_FallDie final : public DeadlyZoneAI {
  void CollisionProc() override;
};

/// Ends the run as the last enemy would, whatever the character's level.
class AI_Track_ForceKillZone final : public DeadlyZoneAI {
  void CollisionProc() override;
};

class AI_Track_FallZoneStarter final : public BaseTrackAI {
  void CollisionProc() override;
};

class AI_Track_FallZoneExiter final : public BaseTrackAI {
  void CollisionProc() override;
};

/// Swings across the track about its object's z axis, on the engine's clock, and knocks the character off.
class AI_Hammer final : public BaseTrackAI {
 public:
  static void Describe(Engine::Fields<AI_Hammer>& field);

  /// So many seconds after its start.
  float CalculateAngle(float time) const;
  /// -1 while it swings left, 1 while it swings right.
  int CalculateDirection(float time) const;
  /// The seconds since its start.
  float Age() const;

  std::string Check() const override { return _cycleTime > 0 ? "" : "_cycleTime must be above 0"; }

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void CollisionProc() override;
  float PhaseAt(float time) const;

  float _range = 60;
  float _cycleTime = 1;
  float _timeOffset = 0;
  Engine::Curve motion;  // Reshapes each half of the swing, when it is given.
  double _startTime = 0;
};

}  // namespace Quorbit
