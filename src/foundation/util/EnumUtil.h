#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeName.h"

/// Random values of an enumeration. When none is found they log an error and give the value 0.
namespace Korvel::Util::EnumUtil {

/// Gives up after 20 draws that are all to be ignored.
template <class T>
T GetRandomValueWithIgnoreValues(const std::vector<T>& ignoreValues) {
  constexpr int MAX_DRAWS = 20;
  std::vector<T> values;
  Engine::ForEachEnum<T>([&values](T value) { values.push_back(value); });

  for (int draw = 0; draw < MAX_DRAWS && !values.empty(); ++draw) {
    const T value = values[Engine::Random::Shared().Range(0, static_cast<int>(values.size()))];
    if (std::ranges::count(ignoreValues, value) == 0) return value;
  }
  Engine::Log::Error("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: {}",
                     Engine::TypeName(typeid(T)));
  return T{};
}

template <class T>
T GetRandomValueWithIgnoreValue(T ignoreValue) {
  return GetRandomValueWithIgnoreValues<T>({ignoreValue});
}

template <class T>
T GetRandomValue() {
  return GetRandomValueWithIgnoreValues<T>({});
}

}  // namespace Korvel::Util::EnumUtil
