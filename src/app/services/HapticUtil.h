#pragma once

#include "sdk/Haptics.h"

namespace Quorbit::Common {

using Sdk::HapticPattern;

/// The game's one entry to vibration: silent while the option is off, and with light taps spaced apart.
struct HapticUtil {
  enum class EContinuousType { Default, CoinFX };

  struct ContinuousInfo {
    float Intensity;
    float Sharpness;
  };

  /// Light and soft impacts are dropped when they follow another haptic too closely; the others always play.
  static void Haptic(HapticPattern pattern);
  /// The faintest tap, for hits, pickups and counters.
  static void Haptic_EnemyHit();
  static void Haptic_ItemHit();

  /// Takes the place of the continuous haptic that is playing.
  static void PlayContinuous(EContinuousType type, float duration);
  static void StopContinuous();
  static void StopAllHaptic();
};

}  // namespace Quorbit::Common
