#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

/// The names of an `enum class`, read from the compiler, for values from -1 to 62.
namespace Engine {
namespace Detail {

inline constexpr int FIRST_ENUM_VALUE = -1;
inline constexpr int ENUM_VALUE_COUNT = 64;

/// The signature ends in "Value = Type::Name]", or in "Value = (Type)7]" for a value without a name.
template <auto Value>
consteval auto EnumeratorName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_suffix(1);
  name.remove_prefix(name.find_last_of(":) ") + 1);
  const bool isNumber = name.front() == '-' || (name.front() >= '0' && name.front() <= '9');
  return isNumber ? std::string_view() : name;
}

template <class E>
inline constexpr auto ENUM_NAMES = []<int... Index>(std::integer_sequence<int, Index...>) {
  return std::array{EnumeratorName<static_cast<E>(Index + FIRST_ENUM_VALUE)>()...};
}
(std::make_integer_sequence<int, ENUM_VALUE_COUNT>());

}  // namespace Detail

/// Empty for a value without a name.
template <class E>
constexpr std::string_view EnumName(E value) {
  const long long index = static_cast<long long>(value) - Detail::FIRST_ENUM_VALUE;
  return index >= 0 && index < Detail::ENUM_VALUE_COUNT ? Detail::ENUM_NAMES<E>[index] : std::string_view();
}

/// Calls `visit(value)` for each named value, in rising order.
template <class E>
constexpr void ForEachEnum(auto&& visit) {
  for (int index = 0; index < Detail::ENUM_VALUE_COUNT; ++index) {
    if (!Detail::ENUM_NAMES<E>[index].empty()) visit(static_cast<E>(index + Detail::FIRST_ENUM_VALUE));
  }
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  std::optional<E> found;
  ForEachEnum<E>([&](E value) {
    if (EnumName(value) == name) found = value;
  });
  return found;
}

}  // namespace Engine
