/*
 * Splits marked-up text into characters and a look for each, two lists of equal length. A
 * recognised tag only changes the stack of open tags; everything else becomes characters that
 * carry the stack's current look.
 */
#include "engine/text/Markup.h"

#include <charconv>

#include "engine/core/Utf8.h"

namespace Engine {
namespace {

/// Reads "40", "+8", "-8" or "60%" as a share of `size`.
std::optional<float> ParseScale(std::string_view value, float size) {
  const bool isRelative = value.starts_with('+') || value.starts_with('-');
  // from_chars reads a minus sign but not a plus.
  if (value.starts_with('+')) value.remove_prefix(1);
  float number = 0;
  if (std::from_chars(value.begin(), value.end(), number).ec != std::errc() || size <= 0) return {};
  // At a size of 32, "40" and "+8" both give 1.25, "-8" gives 0.75 and "60%" gives 0.6.
  const float scale = value.ends_with('%') ? number / 100 : number / size + (isRelative ? 1 : 0);
  return scale > 0 && scale < 100 ? std::optional(scale) : std::nullopt;
}

/// The tags that are open.
class TagStack {
 public:
  explicit TagStack(float size) : _size(size) {}

  /// False when it is no tag.
  bool Apply(std::string_view tag) {
    // A value that cannot be read returns false, which leaves the whole tag as visible text.
    // Closing tags succeed even when nothing is open, so a stray one vanishes.
    if (tag.starts_with("color=")) return Push(_colors, Color::Parse(ValueOf(tag)));
    if (tag.starts_with("size=")) return Push(_scales, ParseScale(ValueOf(tag), _size));
    if (tag == "/color") return Pop(_colors);
    if (tag == "/size") return Pop(_scales);
    return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
  }

  // The innermost tag replaces the outer ones instead of multiplying: 50% inside 200% gives 0.5.
  // Colours and sizes have separate stacks, so their tags may overlap.
  MarkedText::Look Current() const {
    return {_colors.empty() ? std::nullopt : std::optional(_colors.back()), _scales.empty() ? 1 : _scales.back()};
  }

 private:
  static std::string_view ValueOf(std::string_view tag) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    return value.size() >= 2 && value.front() == '"' ? value.substr(1, value.size() - 2) : value;
  }
  static bool Push(auto& stack, auto value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }
  static bool Pop(auto& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  float _size;
  std::vector<Color> _colors;
  std::vector<float> _scales;
};

}  // namespace

MarkedText::MarkedText(std::string_view source, float size) {
  constexpr std::string_view LINE_BREAK = "<br>";
  TagStack tags(size);
  while (!source.empty()) {
    // A '<' with no '>' after it is ordinary text.
    const size_t tagEnd = source.front() == '<' ? source.find('>') : source.npos;
    if (tagEnd != source.npos && tags.Apply(source.substr(1, tagEnd - 1))) {
      source.remove_prefix(tagEnd + 1);
      continue;
    }
    // The tag stack does not know `<br>` and refuses it, so it arrives here and becomes a newline.
    const bool isLineBreak = source.starts_with(LINE_BREAK);
    if (isLineBreak) source.remove_prefix(LINE_BREAK.size());
    const char32_t character = isLineBreak ? U'\n' : TakeCharacter(source);
    // Leaves a lone newline of a "\r\n" pair.
    if (character == U'\r') continue;
    characters += character == U'\t' ? U' ' : character;
    looks.push_back(tags.Current());
  }
}

}  // namespace Engine
