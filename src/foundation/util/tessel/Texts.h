#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Color.h"

namespace Quorbit {

enum class TextFormatType {
  Percent,     // 12.25%
  Percent_F1,  // 12.3%
  AtkSpd,      // 1.50/s
  Number,      // 1,234,567
  Number_F1,   // 2.5
  Number_F2,   // 2.50
};

namespace tesselExtension {

/// A text keeps its decimals as they are. For `Number` it must spell one, or `std::invalid_argument` is thrown.
std::string SetFormat(std::string_view self, TextFormatType type);

template <class T>
requires std::is_arithmetic_v<T> std::string SetFormat(T self, TextFormatType type) {
  using enum TextFormatType;
  const int decimals = type == Percent_F1 || type == Number_F1 ? 1 : type == AtkSpd || type == Number_F2 ? 2 : 0;
  return SetFormat(decimals ? fmt::format("{:.{}f}", static_cast<double>(self), decimals) : fmt::format("{}", self),
                   type);
}

/// Blank, or "null" in any letter case.
bool IsNullStr(std::string_view self);

/// From up to eight hexadecimal digits without a prefix, of which the last six count. Throws `std::invalid_argument`
/// for any other text.
Engine::Color ParseColor_Hex(std::string_view self, float alpha = 1);

}  // namespace tesselExtension
}  // namespace Quorbit
