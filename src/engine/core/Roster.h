#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// The enabled components of one kind, in the order they were enabled. Each joins in `OnEnable` and leaves in
/// `OnDisable`, so an inactive one costs nothing, and both may happen in the middle of a walk.
template <class T>
class Roster {
 public:
  void Add(T& member) {
    if (_walks == 0 && _gaps > _members.size() / 2) CloseGaps();
    _members.push_back(&member);
  }

  void Remove(T& member) {
    const auto place = std::find(_members.rbegin(), _members.rend(), &member);
    if (place == _members.rend()) return;
    *place = nullptr;
    ++_gaps;
  }

  /// Those who join during the walk are left for the next one.
  void ForEach(auto&& visit) {
    if (_walks++ == 0 && _gaps > 0) CloseGaps();
    for (size_t i = 0, count = _members.size(); i < count; ++i) {
      if (_members[i]) visit(*_members[i]);
    }
    --_walks;
  }

  size_t Size() const { return _members.size() - _gaps; }

 private:
  void CloseGaps() {
    std::erase(_members, nullptr);
    _gaps = 0;
  }

  std::vector<T*> _members;
  size_t _gaps = 0;
  int _walks = 0;
};

}  // namespace Engine
