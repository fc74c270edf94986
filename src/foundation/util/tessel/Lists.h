#pragma once

#include <any>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Random.h"

/// A `std::vector` as a queue, a stack and a set. Reading where there is no element gives `T{}`.
namespace Quorbit::tesselExtension {

/// Counts from the last element, which is 0.
template <class T>
T Backward(const std::vector<T>& self, int index) {
  return index >= 0 && index < std::ssize(self) ? self.rbegin()[index] : T{};
}
template <class T>
T First(const std::vector<T>& self) {
  return self.empty() ? T{} : self.front();
}
template <class T>
T Last(const std::vector<T>& self) {
  return Backward(self, 0);
}
template <class T>
T GetRandom(const std::vector<T>& self) {
  return self.empty() ? T{} : self[Engine::Random::Shared().Range(0, static_cast<int>(self.size()))];
}
/// -1 when it is not there.
template <class T>
int IndexOf(const std::vector<T>& self, const std::type_identity_t<T>& v) {
  const auto found = std::find(self.begin(), self.end(), v);
  return found == self.end() ? -1 : static_cast<int>(found - self.begin());
}

template <class T>
void Push(std::vector<T>& self, std::type_identity_t<T> item) {
  self.push_back(std::move(item));
}
template <class T>
void Enqueue(std::vector<T>& self, std::type_identity_t<T> item) {
  self.push_back(std::move(item));
}
template <class T>
T Pop(std::vector<T>& self) {
  T last = Last(self);
  if (!self.empty()) self.pop_back();
  return last;
}
template <class T>
T Dequeue(std::vector<T>& self) {
  T first = First(self);
  if (!self.empty()) self.erase(self.begin());
  return first;
}

template <class T>
std::vector<T>& AddUnique(std::vector<T>& self, const std::type_identity_t<T>& item) {
  if (IndexOf(self, item) < 0) self.push_back(item);
  return self;
}
template <class T>
std::vector<T>& AddRangeUnique(std::vector<T>& self, const std::vector<T>& other) {
  for (const T& item : other) AddUnique(self, item);
  return self;
}
/// Removes the first occurrence of each element of `other`.
template <class T>
std::vector<T>& SubtractRange(std::vector<T>& self, std::vector<T> other) {
  for (const T& item : other) {
    if (const int index = IndexOf(self, item); index >= 0) self.erase(self.begin() + index);
  }
  return self;
}
template <class T>
std::vector<T> GetUnique(const std::vector<T>& self) {
  std::vector<T> unique;
  AddRangeUnique(unique, self);
  return unique;
}
template <class T>
bool IsAllUnique(const std::vector<T>& self) {
  return GetUnique(self).size() == self.size();
}

template <class T>
std::vector<T> Clone(const std::vector<T>& self) {
  return self;
}
template <class T>
std::vector<std::any> ToObjectArray(const std::vector<T>& self) {
  return std::vector<std::any>(self.begin(), self.end());
}
template <class T>
std::vector<T> ToReverseArray(const std::vector<T>& self) {
  return std::vector<T>(self.rbegin(), self.rend());
}

/// A fair shuffle, with one draw fewer than there are elements.
void Shuffle(auto& self) {
  for (int n = static_cast<int>(std::size(self)); n > 1; --n) {
    std::swap(self[Engine::Random::Shared().Range(0, n)], self[n - 1]);
  }
}

/// The texts of the elements that lie among the `count` places from `begin` on.
template <class T>
std::string JoinString(const std::vector<T>& self, int begin, int count, std::string_view join_str = {}) {
  const int first = std::max(begin, 0);
  const int end = std::min(Engine::SaturatingAdd(begin, count), static_cast<int>(self.size()));
  std::string text;
  for (int i = first; i < end; ++i) text += fmt::format("{}{}", i > first ? join_str : "", self[i]);
  return text;
}

}  // namespace Quorbit::tesselExtension
