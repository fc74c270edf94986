#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace Korvel::Util {
inline namespace ExtensionMethod {

template <class T>
bool IsNullOrEmpty(const std::vector<T>& list) {
  return list.empty();
}

/// Null for an index out of range.
auto* TryGetValue(auto& list, int index) { return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr; }

/// In each pass every element of the first half changes places with a random one of the second. It is no fair shuffle:
/// the last of an odd count never moves.
void ShuffleByHalves(auto& list, int passes = 5) {
  const int half = static_cast<int>(std::size(list) / 2);
  for (int pass = 0; pass < passes; ++pass) {
    for (int i = 0; i < half; ++i) std::swap(list[i], list[half + Engine::Random::Shared().Range(0, half)]);
  }
}

inline void ShuffleStringList(std::span<std::string> list) { ShuffleByHalves(list); }
inline void ShuffleIntList(std::span<int> list) { ShuffleByHalves(list); }
/// Of two or three numbers it always swaps the first two.
inline void ShuffleIntArray(std::span<int> array) {
  const int count = static_cast<int>(array.size());
  if (count >= 4) return ShuffleByHalves(array);
  if (count >= 2) std::swap(array[0], array[Engine::Random::Shared().Range(1, count - 1)]);
}
void ShuffleTList(auto& list) { ShuffleByHalves(list, static_cast<int>(std::size(list) / 2)); }
void ShffleTArray(auto& array) { ShuffleTList(array); }

}  // namespace ExtensionMethod
}  // namespace Korvel::Util
