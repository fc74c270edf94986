#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// How far each pixel is from the edge of a shape: 128 on it, 255 at `spread` pixels inside and 0 as far outside.
struct EdgeDistances {
  /// The coverage is this many times finer than the field.
  static constexpr int OVERSAMPLING = 2;

  struct Coverage {
    const uint8_t* pixels;
    int width, height, pitch;
  };

  /// `growth` moves the edge outward, in pixels of the field.
  EdgeDistances(const Coverage& shape, int spread, float growth);

  int margin;  // Added on each side of the shape.
  int width;
  int height;
  std::vector<uint8_t> pixels;  // From the top.
};

}  // namespace Engine
