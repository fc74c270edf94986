#pragma once

#include "sdk/Service.h"

namespace Sdk {

enum class HapticPattern {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None,
};

/// The device's vibration. Intensity and sharpness run from 0 to 1.
class Haptics : public Service<Haptics> {
 public:
  static std::unique_ptr<Haptics> MakeStandIn();

  virtual void PlayPreset(HapticPattern pattern) = 0;
  virtual void PlayTransient(float intensity, float sharpness) = 0;
  /// `fallback` plays on hardware that has only presets.
  virtual void PlayContinuous(float intensity, float sharpness, float seconds, HapticPattern fallback) = 0;
  virtual void StopContinuous() = 0;
  virtual void StopAll() = 0;
};

}  // namespace Sdk
