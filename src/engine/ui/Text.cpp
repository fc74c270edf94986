/*
 * Typesets a text on demand and keeps the results for measuring and for painting apart, so that a
 * layout's questions do not throw away the block being shown. Each result is reused while its
 * format stays equal.
 */
#include "engine/ui/Text.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/text/Font.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Rect.h"

namespace Engine {
namespace {

constexpr float SMALLEST_SHARE = 0.35f;  // Of its full size, to which a text may shrink.

}  // namespace

void Text::Describe(Fields<Text>& field) {
  field.Base<Graphic>();
  field("text", &Text::_text);
  field("font", &Text::_font);
  field("style", &Text::_style);
  field("size", &Text::_size);
  field("align", &Text::_align);
  field("wrap", &Text::_wraps);
  field("shrink", &Text::_shrinks);
  field("lineHeight", &Text::_lineHeight);
  field("hug", &Text::_hug);
}

void Text::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  // The text and the font are not part of the format, so a change to them must drop both results
  // by hand. The font size is part of it and needs no such step.
  _shown.format = _preferred.format = std::nullopt;
}

void Text::SetFont(std::shared_ptr<Font> font) {
  _font = std::move(font);
  _shown.format = _preferred.format = std::nullopt;
}

// Giving the full size as the smallest too rules out shrinking.
float Text::PreferredWidth() { return Set(_preferred, {_size, _size, Vec2(0), Vec2(0), false, _lineHeight}).extent.x; }

float Text::PreferredHeight() {
  return Set(_preferred, {_size, _size, {BoxSize().x, 0}, Vec2(0), _wraps, _lineHeight}).extent.y;
}

Vec2 Text::BoxSize() const { return Rect::AreaOf(&Owner()).Size(); }

const TextBlock& Text::BlockIn(Vec2 box) {
  // At size 36, shrinking may go down to 12.6.
  return Set(_shown, {_size, _shrinks ? _size * SMALLEST_SHARE : _size, box, _align.share, _wraps, _lineHeight});
}

const TextBlock& Text::Set(Setting& setting, const TextFormat& format) {
  // An empty format equals no real one, so the first call typesets.
  if (setting.format != format) setting = {format, Typeset(_text, _font ? *_font : *Font::Default(), format)};
  return setting.block;
}

void Text::Paint(Brush& brush, const Area& area) {
  brush.Glyphs(BlockIn(area.Size()), area.min, _style ? *_style : *TextStyle::Default(), GetColor());
}

}  // namespace Engine
