#pragma once

#include "battle/units/BattleObject.h"

/// Small components that keep something moving.
namespace Quorbit {

class Enemy;

/// Slides an enemy to and fro across the track, along a grey line, on the battle's clock.
class E_MovingObjectLine final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<E_MovingObjectLine>& field);

  /// `rate` 0 is the end that it starts from, 1 the other.
  void SetObjectPos(float rate);

  std::string Check() const override { return cycleTime > 0 ? "" : "cycleTime must be above 0"; }

 private:
  static constexpr float prettyGreyBarOffset = 0.2f;

  void OnFirstFrame() override;
  void OnUpdate() override;

  Engine::Ref<Enemy> movingEnemyObject;
  Engine::Ref<Engine::Object> greyLine;
  float objectLength = 1;
  float moveRange = 0;
  float cycleTime = 1;
  float startPosRate = 0.5f;
  E_DIR moveStartDir = E_DIR::RIGHT;
  float timer = 0;
};

/// Bobs and spins.
class BounceMotion final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<BounceMotion>& field);

 private:
  void OnFirstFrame() override { baseLocalPosition = Owner().LocalPosition(); }
  void OnUpdate() override;

  float rotationSpeed = 0;  // degrees a second
  float bounceSpeed = 0;    // radians a second
  float bounceAmount = 0;
  Engine::Vec3 baseLocalPosition{0};
};

class RotateOverTime final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<RotateOverTime>& field);

 private:
  void OnUpdate() override;

  Engine::Vec3 rotationDirection{0};  // Degrees a second about its own axes.
};

/// Hides its object a while after each showing, which returns a pooled effect to its pool.
class InvisibleMe final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<InvisibleMe>& field);

 private:
  void OnEnable() override { timer = 0; }
  void OnUpdate() override;

  float timer = 0;
  float deathtimer = 10;
};

}  // namespace Quorbit

/// A test bed for curved tracks: runs its object along a spline, shifted sideways by the left and right keys.
class SplineRunner final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<SplineRunner>& field);

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  Engine::Ref<Engine::Spline> splineComputer;
  float horizontal = 0;
  float speed = 10;
  float width = 12;
  float length = 0;
  float nowLength = 0;
};
