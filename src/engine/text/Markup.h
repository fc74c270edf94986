#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

/// A text with its tags taken out, and what they said of each character.
struct MarkedText {
  struct Look {
    std::optional<Color> color;
    float scale = 1;
  };

  /// `size` is what an absolute size is a share of. A tag that is not known stays as text; bytes that are not UTF-8
  /// become U+FFFD.
  MarkedText(std::string_view source, float size);

  std::u32string characters;
  std::vector<Look> looks;
};

}  // namespace Engine
