/*
 * Turns a coverage bitmap into a coarser one that stores how deep each pixel lies inside the
 * shape, or how far outside. Two grids at the shape's resolution hold squared distances, one to
 * the shape and one to the background. Once `Spread` has completed them, the difference of their
 * roots is averaged over each output pixel and packed into a byte.
 */
#include "engine/text/EdgeDistances.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

constexpr float FAR = 1e9f;

/// Squared distances, each lowered to the least that can be had through any other cell.
class SquaredDistances {
 public:
  SquaredDistances(int width, int height, float start)
      : _width(width), _height(height), _cells(width * height, start) {}

  float& At(int x, int y) { return _cells[y * _width + x]; }

  void Spread() {
    // Columns, then rows: squared distances add up per axis, so the rows can build on the columns'
    // results.
    for (int x = 0; x < _width; ++x) SpreadLine(&At(x, 0), _width, _height);
    for (int y = 0; y < _height; ++y) SpreadLine(&At(0, y), 1, _width);
  }

 private:
  struct Parabola {
    int at;
    float height;
    float lowestFrom;
  };

  /// The lower envelope of the parabolas that stand on a line's cells (Felzenszwalb and Huttenlocher).
  void SpreadLine(float* line, int stride, int length) {
    _envelope.clear();
    for (int at = 0; at < length; ++at) {
      Parabola next{at, line[at * stride], -FAR};
      // A cell without a distance yet must not contribute; a line of nothing else stays at `FAR`.
      if (next.height >= FAR) continue;
      for (; !_envelope.empty(); _envelope.pop_back()) {
        const Parabola& last = _envelope.back();
        // Where the two curves cross: with height 0 at both 0 and 4, that is 16 / 8 = 2. If it is
        // no later than where the last one became lowest, the last is lowest nowhere and goes.
        next.lowestFrom = (next.height - last.height + at * at - last.at * last.at) / (2 * (at - last.at));
        if (next.lowestFrom > last.lowestFrom) break;
      }
      _envelope.push_back(next);
    }
    if (_envelope.empty()) return;
    size_t lowest = 0;
    for (int at = 0; at < length; ++at) {
      while (lowest + 1 < _envelope.size() && _envelope[lowest + 1].lowestFrom < at) ++lowest;
      const Parabola& parabola = _envelope[lowest];
      line[at * stride] = parabola.height + (at - parabola.at) * (at - parabola.at);
    }
  }

  int _width, _height;
  std::vector<float> _cells;
  std::vector<Parabola> _envelope;
};

}  // namespace

// The margin leaves room for the grown edge and its falloff. Members are initialised in the order
// of their declaration, so `margin` must be declared before the sizes, and these before `pixels`.
EdgeDistances::EdgeDistances(const Coverage& shape, int spread, float growth)
    : margin(spread + CeilToInt(growth)),
      width((shape.width + OVERSAMPLING - 1) / OVERSAMPLING + 2 * margin),
      height((shape.height + OVERSAMPLING - 1) / OVERSAMPLING + 2 * margin),
      pixels(width * height) {
  SquaredDistances toShape(width * OVERSAMPLING, height * OVERSAMPLING, FAR);
  SquaredDistances toBackground(width * OVERSAMPLING, height * OVERSAMPLING, 0);
  const int inset = margin * OVERSAMPLING;
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      const uint8_t coverage = shape.pixels[y * shape.pitch + x];
      if (coverage == 0) continue;
      const float depth = coverage / 255.0f - 0.5f;  // A partly covered pixel lies about this far inside the edge.
      // Coverage 204 gives a depth of 0.3, so 0 to the shape and 0.09 to the background; coverage
      // 51 gives -0.3 and the reverse.
      toShape.At(x + inset, y + inset) = depth < 0 ? depth * depth : 0;
      toBackground.At(x + inset, y + inset) = coverage == 255 ? FAR : depth > 0 ? depth * depth : 0;
    }
  }
  toShape.Spread();
  toBackground.Spread();

  for (int i = 0; i < width * height; ++i) {
    float sum = 0;
    for (int sample = 0; sample < OVERSAMPLING * OVERSAMPLING; ++sample) {
      const int x = i % width * OVERSAMPLING + sample % OVERSAMPLING;
      const int y = i / width * OVERSAMPLING + sample / OVERSAMPLING;
      sum += std::sqrt(toBackground.At(x, y)) - std::sqrt(toShape.At(x, y));
    }
    // Two of the factors make the mean, the third converts it to output pixels.
    const float depth = sum / (OVERSAMPLING * OVERSAMPLING * OVERSAMPLING) + growth;
    // With a spread of 4, depth 0 becomes 128, 4 or more becomes 255, and -4 or less becomes 0.
    pixels[i] = static_cast<uint8_t>(Clamp01(0.5f + depth / (2 * spread)) * 255 + 0.5f);
  }
}

}  // namespace Engine
