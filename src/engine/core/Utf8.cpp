/*
 * Converts between UTF-8 and code points, taking characters off the front of a view until it is
 * empty. Both directions share two tables, indexed by how many bytes follow the first, and turn
 * surrogates and values past 0x10FFFF into the replacement character.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace Engine {
namespace {

/// By the number of bytes that follow the first.
constexpr char32_t LOWEST_CHARACTER[] = {0, 0x80, 0x800, 0x10000};
constexpr char32_t LEAD_MARK[] = {0, 0xC0, 0xE0, 0xF0};

bool IsCharacter(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const unsigned char lead = text.front();
  text.remove_prefix(1);
  // The leading one bits give the length: 0xE2 has three, so two bytes follow. ASCII gives -1, a
  // stray continuation byte 0.
  const int following = std::countl_one(lead) - 1;
  if (following < 0) return lead;
  if (following == 0 || following > 3) return REPLACEMENT_CHARACTER;

  char32_t c = lead ^ LEAD_MARK[following];
  for (int i = 0; i < following; ++i, text.remove_prefix(1)) {
    // The byte that does not fit stays in the text, and the next call starts with it.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
    c = c << 6 | (text.front() & 0x3F);
  }
  // Refuses overlong forms: 0xC0 0x80 decodes to 0, but two bytes must reach 0x80.
  return c >= LOWEST_CHARACTER[following] && IsCharacter(c) ? c : REPLACEMENT_CHARACTER;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (char32_t c : characters) {
    if (!IsCharacter(c)) c = REPLACEMENT_CHARACTER;
    int following = 3;
    while (c < LOWEST_CHARACTER[following]) --following;
    text += static_cast<char>(LEAD_MARK[following] | c >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (c >> 6 * following & 0x3F));
  }
  return text;
}

}  // namespace Engine
