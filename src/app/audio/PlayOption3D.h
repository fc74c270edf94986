#pragma once

#include "engine/audio/AudioSource.h"

namespace Korvel::Core::Audio {

/// Where an effect is played, and how its place is heard.
struct PlayOption3D {
  /// All zero, which stands for the default option.
  static const PlayOption3D Empty;
  /// Heard the same from everywhere.
  static PlayOption3D GenerateDefaultOption();

  /// False without a source.
  bool ApplyOption(Engine::AudioSource* source) const;
  bool operator==(const PlayOption3D&) const = default;

  Engine::Vec3 WorldPosition{0};
  float SpatialBlend = 0;
  float DopplerLevel = 0;
  int Spread = 0;  // Degrees.
  Engine::Rolloff RolloffMode = Engine::Rolloff::Logarithmic;
  float MinDistance = 0;
  float MaxDistance = 0;
};

}  // namespace Korvel::Core::Audio
