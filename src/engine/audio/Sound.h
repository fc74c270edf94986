#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"

namespace Engine {

/// A clip: a ".wav" resource of 16-bit samples, mono or stereo.
class Sound final : public Asset {
 public:
  /// The channels of `samples` are interleaved.
  Sound(std::vector<int16_t> samples, int channels, int sampleRate);
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;
  ~Sound() override { Unload(); }

  /// Throws `std::runtime_error` for anything but such a file.
  static std::shared_ptr<Sound> FromWav(std::string_view bytes);

  /// In seconds, at pitch 1.
  float Length() const;

  /// Hands the samples to the device now, and not at the first play.
  void Preload();
  /// Takes them back, unless they are being played. The clip can still be played afterwards.
  void Unload();

 private:
  friend class Voice;

  std::vector<int16_t> _samples;
  int _channels;
  int _sampleRate;
  unsigned _buffer = 0;
  int _opening = 0;  // Which opening of the device `_buffer` belongs to.
};

}  // namespace Engine
