#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Util {
inline namespace ExtensionMethod {

/// Empty, or exactly "null".
constexpr bool IsNullOrEmpty(std::string_view str) { return str.empty() || str == "null"; }

/// Without the white space at its ends.
std::string_view Trim(std::string_view text);
/// Changes the letters A to Z only.
std::string ToLower(std::string_view text);
/// An empty `from` matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The first `length` characters and "...", or the whole text when it has no more.
std::string Short(std::string_view o, int length);
/// "item_max_value" becomes "ItemMaxValue".
std::string ConvertClassString(std::string_view inValue);

std::string Join(const std::vector<std::string>& texts, std::string_view delemiter);
/// Every part between separators, the empty ones too. An empty or "null" text has none.
std::vector<std::string> ToStringList(std::string_view s, char separator = ',');

}  // namespace ExtensionMethod
}  // namespace Korvel::Util
