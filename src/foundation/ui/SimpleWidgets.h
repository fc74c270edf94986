#pragma once

#include "engine/core/Curve.h"
#include "engine/ui/Button.h"

namespace Korvel::UI {

/// A button that clicks as it is pressed, at most twice a second of real time.
class FastButton final : public Engine::Button {
 public:
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerClick(const Engine::PointerEvent&) override {}

 private:
  double sec = 0;  // When it last clicked.
};

/// Scales its object once, on its first frame, so that its rectangle matches its parent's.
class UISimpleRectMatchScaler final : public Engine::Component {
 public:
  /// `Expand` matches the side that sticks out further.
  enum class EMatchMode { Width, Height, Expand };

  static void Describe(Engine::Fields<UISimpleRectMatchScaler>& field);

  void OnFirstFrame() override;

 private:
  float Factor(Engine::Vec2 own, Engine::Vec2 parent) const;

  EMatchMode _matchMode = EMatchMode::Expand;
};

/// Spins its object in the plane of the screen.
class UISimpleRotation final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<UISimpleRotation>& field);

  /// In degrees a second, counter-clockwise.
  float RotationSpeed() const { return _rotationSpeed; }
  void SetRotationSpeed(float speed) { _rotationSpeed = speed; }

  void OnUpdate() override;

 private:
  float _rotationSpeed = 0;
  float _rot = 0;
};

/// Pulses its object's scale along a curve, round and round.
class UISimpleScaler final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<UISimpleScaler>& field);

  /// The span between the two is fixed on the first frame; after that only `MinScale` counts, and moves both ends.
  float MinScale() const { return _minScale; }
  void SetMinScale(float scale) { _minScale = scale; }
  float MaxScale() const { return _maxScale; }
  void SetMaxScale(float scale) { _maxScale = scale; }

  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  Engine::Curve _scaleCurve;
  float _minScale = 1, _maxScale = 1;
  float _scalingDuration = 1;  // seconds

  float _curScale = 1;
  float _scaleDist = 0;
  float _timer = 0;
  Engine::Vec3 _orgScale{1};
};

}  // namespace Korvel::UI
