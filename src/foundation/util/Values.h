#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/util/Texts.h"

/// Numbers and flags from texts, in the en-US form. Surrounding white space is allowed; any other text, or a number
/// out of range, gives 0 or false.
namespace Korvel::Util {
inline namespace ExtensionMethod {

/// A sign and digits.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
/// A sign, digits that commas may group, a fraction and an exponent; or "Infinity" or "NaN".
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

inline int IntValue(std::string_view o) { return ParseInt(o).value_or(0); }
inline int64_t LongValue(std::string_view o) { return ParseLong(o).value_or(0); }
inline float FloatValue(std::string_view o) { return ParseFloat(o).value_or(0); }
inline double DoubleValue(std::string_view o) { return ParseDouble(o).value_or(0); }
inline bool BoolValue(std::string_view o) { return ParseBool(o).value_or(false); }

/// `min` wins when the bounds cross.
constexpr int IntClamp(int i, int min, int max) { return std::max(min, std::min(i, max)); }

/// Converts each part that is neither empty nor "null".
template <class Convert>
auto ToTList(std::string_view s, Convert onConvert, char separator = ',') {
  std::vector<decltype(onConvert(std::string()))> values;
  for (const std::string& part : ToStringList(s, separator)) {
    if (!IsNullOrEmpty(part)) values.push_back(onConvert(part));
  }
  return values;
}
std::vector<bool> ToBoolList(std::string_view s, char separator = ',');
std::vector<int> ToIntList(std::string_view s, char separator = ',');
std::vector<int64_t> ToLongList(std::string_view s, char separator = ',');
std::vector<float> ToFloatList(std::string_view s, char separator = ',');
std::vector<double> ToDoubleList(std::string_view s, char separator = ',');

}  // namespace ExtensionMethod
}  // namespace Korvel::Util
