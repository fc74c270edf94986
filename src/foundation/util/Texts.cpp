/*
 * Plain text helpers that work byte by byte on views. Results come back as new strings, except
 * that `Trim` returns a view into its argument, so the argument's text must outlive it. Text is
 * taken as UTF-8 where characters are counted.
 */
#include "foundation/util/Texts.h"

#include <cctype>

#include <fmt/format.h>

namespace Korvel::Util {
inline namespace ExtensionMethod {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(WHITE_SPACE);
  if (first == text.npos) return {};
  // The last index is inclusive, hence the + 1: for " ab " first is 1 and last is 2, which gives 2
  // characters.
  return text.substr(first, text.find_last_not_of(WHITE_SPACE) + 1 - first);
}

std::string ToLower(std::string_view text) {
  std::string lower;
  for (const unsigned char c : text) lower += static_cast<char>(std::tolower(c));
  return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Moving the view past each match keeps inserted text from being searched again. An empty `from`
  // would match at 0 forever without advancing.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text, 0, at).append(to);
  }
  return result.append(text);
}

std::string Short(std::string_view o, int length) {
  for (size_t i = 0; i < o.size(); ++i) {
    // UTF-8 continuation bytes have the top bits 10, so a cut lands only before a whole character.
    // "abcd" with length 2 stops at 'c' and gives "ab...".
    const bool beginsCharacter = (o[i] & 0xC0) != 0x80;
    if (beginsCharacter && length-- <= 0) return std::string(o.substr(0, i)) + "...";
  }
  return std::string(o);
}

std::string ConvertClassString(std::string_view inValue) {
  std::string name;
  for (size_t i = 0; i < inValue.size(); ++i) {
    const unsigned char c = inValue[i];
    if (i > 0 && c == '_') continue;
    name += static_cast<char>(i == 0 || inValue[i - 1] == '_' ? std::toupper(c) : c);
  }
  return name;
}

std::string Join(const std::vector<std::string>& texts, std::string_view delemiter) {
  return fmt::to_string(fmt::join(texts, delemiter));
}

std::vector<std::string> ToStringList(std::string_view s, char separator) {
  if (IsNullOrEmpty(s) || separator == '\0') return {};
  std::vector<std::string> parts;
  // What follows the last separator is added after the loop, so "a," gives "a" and "".
  for (size_t at; (at = s.find(separator)) != s.npos; s.remove_prefix(at + 1)) parts.emplace_back(s.substr(0, at));
  parts.emplace_back(s);
  return parts;
}

}  // namespace ExtensionMethod
}  // namespace Korvel::Util
