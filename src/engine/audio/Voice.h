#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Sound;

/// One channel of the device's mixer. Without a device it does nothing.
class Voice {
 public:
  struct Mix {
    float gain = 1;
    float pitch = 1;
    bool loops = false;
    Vec3 direction{0};  // In the listener's space; the shorter, the less it seems to come from one side.
  };

  Voice() = default;
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice() { Stop(); }

  /// The sound must last until `Stop`.
  void Start(Sound& sound, float fromSecond, const Mix& mix);
  void Adjust(const Mix& mix);
  void Stop();

 private:
  unsigned _source = 0;
  int _opening = 0;  // Which opening of the device `_source` belongs to.
};

}  // namespace Engine
