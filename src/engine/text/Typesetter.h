#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

class Face;
class Font;

/// How a text is to be set in a box.
struct TextFormat {
  float size = 32;
  /// The text shrinks as far as this to fit the box.
  float minSize = 32;
  Vec2 box{0};
  /// 0 is left or bottom, 1 right or top.
  Vec2 align{0.5f};
  bool wraps = true;
  /// From one baseline to the next, in ems.
  float lineHeight = 1.15f;

  bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
  Face* face;
  uint32_t index;
  Vec2 origin;  // On the baseline, from the box's lower left corner.
  float size;
  std::optional<Color> color;
};

/// A text that has been shaped, broken into lines and aligned.
struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  Vec2 extent{0};
  float size = 0;  // After shrinking.
  int lineCount = 0;
  bool overflows = false;
  bool hasMissingGlyphs = false;
};

/// Sets UTF-8 text in any script and direction. It reads `<color=gold>` and `<size=40>` or `<size=60%>` up to their
/// closing tags, and `<br>`; it passes over `<b>` and `<i>`.
TextBlock Typeset(std::string_view text, Font& font, const TextFormat& format);

}  // namespace Engine
