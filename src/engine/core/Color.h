#pragma once

#include <optional>
#include <string_view>

namespace Engine {

class Node;

/// Red, green, blue and straight alpha, each 0..1, as they are shown.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  /// From 0xRRGGBB.
  static constexpr Color FromRgb(unsigned rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
  }

  /// Reads a palette name, `#RRGGBB` or `#RRGGBBAA`; any of them may be followed by an alpha, as in `ink/0.5`.
  static std::optional<Color> Parse(std::string_view text);
  /// Adds the names of a map of colours to the palette.
  static void DefinePalette(const Node& colors);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;

  /// In content: what `Parse` reads, or a list of three or four numbers.
  void Read(const Node& node);
  Node Write() const;
};

}  // namespace Engine
