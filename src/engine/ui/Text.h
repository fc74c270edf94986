#pragma once

#include <memory>
#include <string>

#include "engine/text/Typesetter.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct TextStyle;

/// A text in its object's rectangle. It wraps, and shrinks until it fits. `Typeset` gives its markup.
class Text final : public Graphic {
 public:
  /// The side of its `Rect` that follows the text.
  enum class Hug { None, Width, Height };

  static void Describe(Fields<Text>& field);

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);

  /// The default font and style stand in for null.
  const std::shared_ptr<Font>& GetFont() const { return _font; }
  void SetFont(std::shared_ptr<Font> font);
  const std::shared_ptr<TextStyle>& Style() const { return _style; }
  void SetStyle(std::shared_ptr<TextStyle> style) { _style = std::move(style); }

  float FontSize() const { return _size; }
  void SetFontSize(float size) { _size = size; }
  bool ShrinksToFit() const { return _shrinks; }
  void SetShrinksToFit(bool shrinks) { _shrinks = shrinks; }
  Hug Hugs() const { return _hug; }

  /// At its full size, without wrapping.
  float PreferredWidth();
  /// At its full size, wrapped to its present width.
  float PreferredHeight();
  /// The text as it stands in its rectangle now.
  const TextBlock& Block() { return BlockIn(BoxSize()); }

  void Paint(Brush& brush, const Area& area) override;

 private:
  /// A setting of the text, good until the text, the font or the format changes.
  struct Setting {
    std::optional<TextFormat> format;
    TextBlock block;
  };

  Vec2 BoxSize() const;
  const TextBlock& BlockIn(Vec2 box);
  const TextBlock& Set(Setting& setting, const TextFormat& format);

  std::string _text;
  std::shared_ptr<Font> _font;
  std::shared_ptr<TextStyle> _style;
  float _size = 36;
  Spot _align;
  bool _wraps = true;
  bool _shrinks = true;
  float _lineHeight = 1.15f;
  Hug _hug = Hug::None;

  Setting _shown;
  Setting _preferred;
};

}  // namespace Engine
