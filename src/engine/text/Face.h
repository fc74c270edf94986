#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/GlyphAtlas.h"

struct FT_FaceRec_;

namespace Engine {

/// One typeface of one font file, with the glyphs rendered from it so far. Lengths are in ems.
class Face {
 public:
  struct Look {
    float weight, spacing, scale;

    auto operator<=>(const Look&) const = default;
  };

  struct ShapedGlyph {
    Face* face;
    uint32_t index;
    size_t character;  // The first of those it stands for.
    Vec2 offset;
    float advance;
  };

  /// Faces are shared and last as long as the process. Null, and one error line, when the file cannot be read.
  static Face* Open(const std::string& file, int index, Look look);
  /// The glyphs of one line, from left to right. `faces` gives the face of each character.
  static std::vector<ShapedGlyph> Shape(std::u32string_view text, std::span<Face* const> faces);

  Face(FT_FaceRec_* face, Look look) : _face(face), _look(look) {}

  bool Has(char32_t character) const;
  /// Rendered on first use. A blank glyph has no page.
  const GlyphSprite& Sprite(uint32_t index);

 private:
  GlyphSprite Render(uint32_t index) const;

  FT_FaceRec_* _face;
  Look _look;
  std::unordered_map<uint32_t, GlyphSprite> _sprites;
};

}  // namespace Engine
