#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Node;

/// Up to four numbers as a function of time.
class AnimationTrack {
 public:
  /// Reads `{time: value, …}` or one held value. `ease` is for the keys that name none. Throws `ContentError`.
  AnimationTrack(const Node& keys, std::string_view ease, bool isRelative);

  /// Joins the last key to the first, so that the curve repeats smoothly.
  void CloseLoop(float length);

  Vec4 Evaluate(float time) const;
  float EndTime() const { return _keys.back().time; }
  bool IsRelative() const { return _isRelative; }

 private:
  enum class Arrival { Smooth, Eased, Step };
  /// A value, and the stretch of curve that leads to it.
  struct Key {
    float time = 0;
    Vec4 value{0};
    Arrival arrival = Arrival::Smooth;
    float leave = 0, reach = 0;  // An eased stretch's slopes, as multiples of its chord's.
    Vec4 slope{0};               // Of the smooth curve through this key.
  };

  static Key ReadKey(const Node& member, std::string_view ease);
  void FitSlopes();

  std::vector<Key> _keys;  // Never empty.
  bool _isRelative;
};

/// Reads the seconds that a map member's key begins with. Throws `ContentError`.
float ReadKeyTime(const Node& member);

}  // namespace Engine
