/*
 * Strict parsers in two layers. The public functions trim the text and hand it to `ParseWhole` or,
 * for reals, to `ParseReal`, which first settles the special words and grouping commas. Failure
 * travels as an empty optional, which the `...Value` functions turn into 0 or false for the list
 * converters at the end.
 */
#include "foundation/util/Values.h"

#include <charconv>
#include <limits>

namespace Korvel::Util {
inline namespace ExtensionMethod {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// `from_chars` takes no plus sign, and takes words such as "inf" that are no numbers here.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  // The bool serves as the offset: 1 skips a sign, 0 skips nothing. A second sign, as in "+-5",
  // then fails the digit test.
  const std::string_view digits = text.substr(text.starts_with('+') || text.starts_with('-'));
  if (digits.empty() || !(IsDigit(digits[0]) || digits[0] == '.')) return std::nullopt;
  if (text[0] == '+') text = digits;

  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text must be used up, so "12a" is refused instead of read as 12. An out-of-range
  // number sets `error`.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return value;
}

/// Drops the commas that follow a digit of the whole part.
std::string Ungrouped(std::string_view text) {
  // Without a point or exponent this is `npos`, so the whole text counts as the whole part.
  const size_t wholeEnd = text.find_first_of(".eE");
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // Looks at the last kept character, not the last read, so "1,,000" becomes "1000". A comma at
    // the start or in the fraction stays in, and makes the parse fail.
    const bool groups = text[i] == ',' && i < wholeEnd && !plain.empty() && IsDigit(plain.back());
    if (!groups) plain += text[i];
  }
  return plain;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
  // These exact spellings must be matched first, since `ParseWhole` refuses anything that doesn't
  // begin with a digit or point after its sign.
  if (text == "Infinity") return std::numeric_limits<T>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
  if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
  return ParseWhole<T>(Ungrouped(text));
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(Trim(text)); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseWhole<int64_t>(Trim(text)); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(Trim(text)); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(Trim(text)); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

// An unreadable part still takes a place while an empty one is dropped: "true,x,,true" gives true,
// false, true.
std::vector<bool> ToBoolList(std::string_view s, char separator) { return ToTList(s, BoolValue, separator); }
std::vector<int> ToIntList(std::string_view s, char separator) { return ToTList(s, IntValue, separator); }
std::vector<int64_t> ToLongList(std::string_view s, char separator) { return ToTList(s, LongValue, separator); }
// Splitting comes before parsing, so with a comma as separator "1,000" is two numbers, 1 and 0.
std::vector<float> ToFloatList(std::string_view s, char separator) { return ToTList(s, FloatValue, separator); }
std::vector<double> ToDoubleList(std::string_view s, char separator) { return ToTList(s, DoubleValue, separator); }

}  // namespace ExtensionMethod
}  // namespace Korvel::Util
