#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

/// A colour in four bytes, with straight alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Pixel() = default;
  constexpr Pixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  constexpr Pixel(Color color) : Pixel(Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)) {}
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Pixel&) const = default;

  static constexpr uint8_t Byte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }
};

/// Whole pixels, counted from the top left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, row by row from the top.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});
  /// Throws `std::runtime_error` for anything but a whole PNG file.
  static Bitmap FromPng(std::string_view bytes);
  /// Empty for an empty picture.
  std::string ToPng() const;

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  Pixel At(int x, int y) const { return pixels[y * width + x]; }
};

/// Multiplies each pixel's colour by its alpha, as drawing and filtering want it; and divides it back.
void Premultiply(Bitmap& bitmap);
void Unpremultiply(Bitmap& bitmap);
/// Of a premultiplied picture: one half as wide and high, each pixel the mean of the two by two that it covers.
Bitmap Halved(const Bitmap& bitmap);

}  // namespace Engine
