/*
 * Turns marked-up text into placed glyphs. The constructor reads the markup, chooses a face for
 * each character, shapes every paragraph and sums the advances, all in ems. Set then breaks lines
 * at ever smaller sizes until they fit or the minimum is reached, and places the glyphs of the
 * last attempt. Looks, faces, advances and break marks all share the index of the character in the
 * whole text. Set moves the result out, so it is called once.
 */
#include "engine/text/Typesetter.h"

#include "engine/text/Face.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Markup.h"

namespace Engine {
namespace {

constexpr float CAPITAL_HEIGHT = 0.72f;  // In ems. Capitals and digits are what stands in the middle of a line.
// From 32 the sizes tried are 30.72, then about 29.49, and so on.
constexpr float SHRINK_STEP = 0.96f;
// In units of the box. Keeps rounding from wrapping or shrinking a text whose box is exactly its
// own extent.
constexpr float TOLERANCE = 0.05f;

/// Joiners, direction marks and variation selectors, which need no glyph.
bool IsInvisible(char32_t c) {
  // The newline gets a face only to keep the lists aligned; paragraphs end before it, so it is not
  // shaped.
  return c == U'\n' || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) ||
         (c >= 0xFE00 && c <= 0xFE0F);
}

/// Measures a text once, in ems, so that trying a smaller size only breaks its lines again.
class Typesetter {
 public:
  Typesetter(std::string_view source, Font& font, const TextFormat& format)
      : _text(source, format.size), _format(format) {
    if (!ChooseFaces(font)) return;
    _advances.resize(Length());
    _mayBreak = format.wraps ? FindLineBreaks(_text.characters) : std::vector<bool>(Length());
    // `<=` gives a text that ends in a newline its last, empty paragraph: "a\n" yields {0, 1} and
    // {2, 2}.
    for (size_t begin = 0; begin <= Length();) {
      const size_t end = std::min(_text.characters.find(U'\n', begin), Length());
      _paragraphs.push_back({{begin, end}, Shape({begin, end})});
      // A character may yield several glyphs, hence the sum. A ligature's advance falls wholly on
      // its first character and the rest keep 0.
      for (const auto& glyph : _paragraphs.back().glyphs) _advances[glyph.character] += glyph.advance;
      begin = end + 1;
    }
  }

  TextBlock Set() && {
    if (_paragraphs.empty()) return _block;
    // BreakLines comes first in the condition, so on leaving the loop the lines and the extent
    // belong to the final size, whether it fits or not.
    for (_block.size = _format.size; !BreakLines() && _block.size > _format.minSize && _block.size > 1;) {
      _block.size = std::max(_block.size * SHRINK_STEP, _format.minSize);
    }
    // y runs upward. In a box 100 high, a text 40 high aligned at 0.5 has its top at 40 + 60 * 0.5
    // = 70.
    float top = _block.extent.y + (_format.box.y - _block.extent.y) * _format.align.y;
    for (const Line& line : _lines) {
      const float height = HeightOf(line.span) * _block.size;
      // Centres the capitals in the line. At size 32 and the default line height, the line is 36.8
      // and the capitals 23.04, so the baseline lies 18.4 + 11.52 = 29.92 below the top.
      Place(line, top - height / 2 - ScaleOf(line.span) * _block.size * CAPITAL_HEIGHT / 2);
      top -= height;
    }
    _block.lineCount = static_cast<int>(_lines.size());
    return std::move(_block);
  }

 private:
  struct Span {
    size_t begin, end;

    bool operator==(const Span&) const = default;
  };
  struct Paragraph {
    Span span;
    std::vector<Face::ShapedGlyph> glyphs;
  };
  struct Line {
    Span span;
    // Points into `_paragraphs`, which does not grow once the constructor is done.
    const Paragraph* paragraph;
  };

  size_t Length() const { return _text.characters.size(); }

  /// False when there is nothing to set, or nothing to set it in.
  bool ChooseFaces(Font& font) {
    Face* const plainFace = font.FaceFor(U' ');
    for (const char32_t character : _text.characters) {
      // An invisible character takes the face before it, so a joiner does not split its sequence
      // between two fonts.
      Face* face = IsInvisible(character) ? (_faces.empty() ? plainFace : _faces.back()) : font.FaceFor(character);
      _block.hasMissingGlyphs |= !face;
      _faces.push_back(face ? face : plainFace);
    }
    // Without a plain face the list may hold nulls, which Face::Shape would dereference.
    return plainFace && Length() > 0;
  }

  std::vector<Face::ShapedGlyph> Shape(Span span) const {
    const size_t length = span.end - span.begin;
    auto glyphs = Face::Shape(std::u32string_view(_text.characters).substr(span.begin, length),
                              std::span(_faces).subspan(span.begin, length));
    for (auto& glyph : glyphs) {
      // Shaping counts characters from the start of the span; everything else here counts from the
      // start of the text.
      glyph.character += span.begin;
      glyph.offset *= _text.looks[glyph.character].scale;
      glyph.advance *= _text.looks[glyph.character].scale;
    }
    return glyphs;
  }

  float WidthOf(Span span) const {
    float width = 0;
    for (size_t i = span.begin; i < span.end; ++i) width += _advances[i];
    return width;
  }

  float ScaleOf(Span span) const {
    // An empty line keeps normal height. Others start from 0, so a line wholly in small text
    // becomes lower.
    float scale = span.begin == span.end ? 1 : 0;
    for (size_t i = span.begin; i < span.end; ++i) scale = std::max(scale, _text.looks[i].scale);
    return scale;
  }

  float HeightOf(Span span) const { return ScaleOf(span) * _format.lineHeight; }

  Span Trimmed(Span span) const {
    while (span.end > span.begin && _text.characters[span.end - 1] == U' ') --span.end;
    return span;
  }

  /// The end of the longest run of whole words that fits, and at least of one word.
  size_t EndOfLine(Span rest) const {
    // The box in ems: 320 wide at size 32 leaves just over 10.
    const float room = (_format.box.x + TOLERANCE) / _block.size;
    size_t end = rest.begin;
    for (size_t i = rest.begin + 1; i <= rest.end; ++i) {
      if (i < rest.end && !_mayBreak[i]) continue;
      // The first word is taken however wide it is, so each line moves forward and BreakLines
      // comes to an end. Spaces at the end do not count towards the width.
      if (end > rest.begin && WidthOf(Trimmed({rest.begin, i})) > room) break;
      end = i;
    }
    return end;
  }

  /// Whether the text fits at the present size.
  bool BreakLines() {
    _lines.clear();
    for (const Paragraph& paragraph : _paragraphs) {
      Span rest = paragraph.span;
      // Runs at least once, so an empty paragraph still makes a line.
      do {
        const Span line{rest.begin, EndOfLine(rest)};
        // Only a wrapped line loses its spaces. An unbroken paragraph keeps its full span, by
        // which Place knows it can reuse the glyphs already shaped.
        _lines.push_back({line.end < rest.end ? Trimmed(line) : line, &paragraph});
        // Continues from the untrimmed end, so the dropped spaces do not open the next line.
        rest.begin = line.end;
      } while (rest.begin < rest.end);
    }
    Vec2 extent(0);
    for (const Line& line : _lines) extent = {std::max(extent.x, WidthOf(line.span)), extent.y + HeightOf(line.span)};
    _block.extent = extent * _block.size;
    _block.overflows = _block.extent.x > _format.box.x + TOLERANCE || _block.extent.y > _format.box.y + TOLERANCE;
    return !_block.overflows;
  }

  /// A part of a paragraph is shaped again, since mixed directions are ordered line by line.
  void Place(const Line& line, float baseline) {
    Vec2 pen((_format.box.x - WidthOf(line.span) * _block.size) * _format.align.x, baseline);
    for (const auto& glyph : line.span == line.paragraph->span ? line.paragraph->glyphs : Shape(line.span)) {
      const MarkedText::Look& look = _text.looks[glyph.character];
      // Shape has already applied the look's scale to offsets and advances; only the glyph's own
      // size still needs it.
      _block.glyphs.push_back(
          {glyph.face, glyph.index, pen + glyph.offset * _block.size, _block.size * look.scale, look.color});
      pen.x += glyph.advance * _block.size;
    }
  }

  const MarkedText _text;
  // A reference, so the format has to outlive this object.
  const TextFormat& _format;
  std::vector<Face*> _faces;
  std::vector<float> _advances;
  std::vector<bool> _mayBreak;
  std::vector<Paragraph> _paragraphs;
  std::vector<Line> _lines;
  TextBlock _block;
};

}  // namespace

TextBlock Typeset(std::string_view text, Font& font, const TextFormat& format) {
  return Typesetter(text, font, format).Set();
}

}  // namespace Engine
