/*
 * Turns texts into display strings and colours. Number texts go through the shared float parser
 * and are then grouped by hand, and bad input is reported by exception instead of a default value.
 */
#include "foundation/util/tessel/Texts.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "foundation/util/Values.h"

using namespace Korvel::Util;

namespace Quorbit::tesselExtension {
namespace {

std::string GroupedWholeNumber(std::string_view text) {
  const std::optional<float> value = ParseFloat(text);
  if (!value) throw std::invalid_argument(fmt::format("'{}' is no number", text));

  const float whole = std::round(*value);
  // The sign is left off while commas go in, so that it isn't counted as a digit.
  std::string digits = fmt::format("{:.0f}", std::abs(whole));
  // Works from the right, so earlier insertions don't shift later places: "1234567" gets a comma
  // at 4, then at 1, giving "1,234,567".
  for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, 1, ',');
  return whole < 0 ? '-' + digits : digits;
}

}  // namespace

std::string SetFormat(std::string_view self, TextFormatType type) {
  switch (type) {
    case TextFormatType::Percent:
    case TextFormatType::Percent_F1: return fmt::format("{}%", self);
    case TextFormatType::AtkSpd: return fmt::format("{}/s", self);
    case TextFormatType::Number: return GroupedWholeNumber(self);
    default: return std::string(self);
  }
}

// Lowering comes first because `IsNullOrEmpty` knows only the exact "null".
bool IsNullStr(std::string_view self) { return IsNullOrEmpty(ToLower(Trim(self))); }

Engine::Color ParseColor_Hex(std::string_view self, float alpha) {
  constexpr size_t MAX_DIGITS = 8;
  const std::string_view digits = Trim(self);
  unsigned rgb = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), rgb, 16);
  // Leading zeros never overflow, so the length needs its own test.
  if (error != std::errc() || end != digits.end() || digits.size() > MAX_DIGITS) {
    throw std::invalid_argument(fmt::format("'{}' is no hexadecimal colour", self));
  }
  return Engine::Color::FromRgb(rgb, alpha);
}

}  // namespace Quorbit::tesselExtension
