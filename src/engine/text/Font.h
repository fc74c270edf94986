#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class Fields;
class Face;

/// Typefaces in order of preference: each character is set in the first that has it.
class Font final : public Asset {
 public:
  static void Describe(Fields<Font>& field);
  /// "Fonts/Default", for texts that name none.
  static std::shared_ptr<Font> Default();

  /// Null when no face has the character. A file is opened when it is first needed.
  Face* FaceFor(char32_t character);
  /// Renders the glyphs of a text ahead of their first showing.
  void WarmUp(std::string_view text);

 private:
  struct Source {
    static void Describe(Fields<Source>& field);

    std::string file;
    int index = 0;      // Within a collection.
    float weight = 0;   // Added to each side of every stroke, in ems.
    float spacing = 0;  // Added after each letter, in ems.
    float scale = 1;
    std::optional<Face*> face;
  };

  std::vector<Source> _faces;
};

/// What surrounds the letters of a text. Lengths are in ems; the outline is at most 0.2.
struct TextStyle final : Asset {
  static void Describe(Fields<TextStyle>& field);
  /// "Fonts/Styles/Outlined", for texts that name none.
  static std::shared_ptr<TextStyle> Default();

  float outline = 0;
  Color outlineColor = Color::Black();
  /// Where a copy of the outlined letters lies behind them.
  Vec2 drop{0};
  Color dropColor = Color::Clear();
  /// Multiplies the colour at the foot of the letters.
  Color shade = Color::White();
};

}  // namespace Engine
