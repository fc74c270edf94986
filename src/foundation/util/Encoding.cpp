/*
 * Converts texts to digests, Base64 and escapes. Except for the digest, the conversions go through
 * UTF-16 units, and Base64 takes each unit as two bytes, low byte first. Encoding and decoding
 * therefore have to agree on both the units and the byte order.
 */
#include "foundation/util/Encoding.h"

#include <stdexcept>

#include <fmt/core.h>
#include <md5.h>

#include "engine/core/Utf8.h"

namespace Korvel::Util {
inline namespace ExtensionMethod {
namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char16_t HIGH_SURROGATE = 0xD800;
constexpr char16_t LOW_SURROGATE = 0xDC00;
constexpr char16_t SURROGATE_BITS = 0x3FF;

// Compares all bits above the low ten, so a character such as U+1D800 is not mistaken for a
// surrogate.
bool IsSurrogate(char32_t unit, char16_t kind) { return (unit & ~SURROGATE_BITS) == kind; }

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t c : Engine::DecodeUtf8(text)) {
    if (c < FIRST_PAIRED) {
      units += static_cast<char16_t>(c);
    } else {
      // U+1F600 less 0x10000 is 0xF600, which gives the pair D83D DE00. The low half can use `c`
      // directly, as 0x10000 has no bits among the lowest ten.
      units += static_cast<char16_t>(HIGH_SURROGATE | (c - FIRST_PAIRED) >> 10);
      units += static_cast<char16_t>(LOW_SURROGATE | (c & SURROGATE_BITS));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::u32string characters;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    // A high unit joins only with a low one right after it, and `++i` then skips that one. A
    // surrogate left alone is replaced.
    if (IsSurrogate(c, HIGH_SURROGATE) && i + 1 < units.size() && IsSurrogate(units[i + 1], LOW_SURROGATE)) {
      c = FIRST_PAIRED + ((c & SURROGATE_BITS) << 10 | (units[++i] & SURROGATE_BITS));
    } else if (IsSurrogate(c, HIGH_SURROGATE) || IsSurrogate(c, LOW_SURROGATE)) {
      c = Engine::REPLACEMENT_CHARACTER;
    }
    characters += c;
  }
  return Engine::EncodeUtf8(characters);
}

std::string BytesToBase64(std::basic_string_view<uint8_t> bytes) {
  std::string text;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const uint8_t byte : bytes) {
    bits = bits << 8 | byte;
    // Bits not yet written wait for the next byte; older ones above them are masked off.
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += BASE64_DIGITS[bits >> (bitCount - 6) & 0x3F];
  }
  // The bytes 41 00 leave four bits, which are filled up with zeros to a last digit: "QQA", then
  // one "=".
  if (bitCount > 0) text += BASE64_DIGITS[bits << (6 - bitCount) & 0x3F];
  return text.append((4 - text.size() % 4) % 4, '=');
}

std::basic_string<uint8_t> Base64ToBytes(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (text.size() % 4 != 0) throw std::invalid_argument("the length of a Base64 text must be a multiple of 4");
  // At most two are dropped, so an "=" anywhere else fails the digit test below.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.pop_back();

  std::basic_string<uint8_t> bytes;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const char c : text) {
    const size_t digit = BASE64_DIGITS.find(c);
    if (digit == BASE64_DIGITS.npos) throw std::invalid_argument("a character is no Base64 digit");
    bits = bits << 6 | static_cast<uint32_t>(digit);
    // Leftover bits that fill no byte are dropped: "QQA" holds 18 bits and gives two bytes.
    for (bitCount += 6; bitCount >= 8; bitCount -= 8) bytes += static_cast<uint8_t>(bits >> (bitCount - 8));
  }
  return bytes;
}

}  // namespace

std::string Md5Sum(std::string_view strToEncrypt) {
  char digits[MD5_DIGEST_STRING_LENGTH];
  // The result is copied into the string before the local buffer goes away.
  return MD5Data(reinterpret_cast<const uint8_t*>(strToEncrypt.data()), strToEncrypt.size(), digits);
}

std::string EncodeToBase64(std::string_view txt) {
  std::basic_string<uint8_t> bytes;
  for (const char16_t unit : ToUtf16(txt)) bytes += {static_cast<uint8_t>(unit), static_cast<uint8_t>(unit >> 8)};
  return BytesToBase64(bytes);
}

std::string DecodeFromBase64(std::string_view base64) {
  const auto bytes = Base64ToBytes(std::string(base64));
  std::u16string units;
  for (size_t i = 0; i < bytes.size(); i += 2) {
    // An odd last byte is half a unit and becomes the replacement character.
    units += static_cast<char16_t>(i + 1 < bytes.size() ? bytes[i] | bytes[i + 1] << 8 : Engine::REPLACEMENT_CHARACTER);
  }
  return FromUtf16(units);
}

std::string Unicode(std::string_view o) { return FromUtf16(ToUtf16(o)); }

std::string UTF8(std::string_view str) {
  std::string escaped;
  // A character above U+FFFF is two units and so gives two escapes.
  for (const int unit : ToUtf16(str)) {
    escaped += unit >= ' ' && unit <= '~' ? std::string(1, static_cast<char>(unit)) : fmt::format("\\u{:04x}", unit);
  }
  return escaped;
}

}  // namespace ExtensionMethod
}  // namespace Korvel::Util
