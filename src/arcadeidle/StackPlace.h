#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Quorbit::ArcadeIdle {

class StackableItem;

/// The foot of the pile of gold on the character's back. It owns the gold count; the pile only shows coins that have
/// flown onto it during this visit.
class StackPlace final : public Engine::Component {
 public:
  static constexpr const char* POOL = "Gold";
  /// The most coins that the pile shows.
  static constexpr int _maxCount = 50;
  /// The seconds between two coins that pour onto it.
  static constexpr float POUR_INTERVAL = 0.025f;

  /// Loads the saved count.
  void Init();
  int StackCount() const { return _stackCount; }
  /// The HUD follows.
  void SetStackCount(int count);
  /// Changes the count without a coin to show for it.
  void Credit(int amount) { SetStackCount(Engine::SaturatingAdd(_stackCount, amount)); }

  /// Counts the coin, and flies it from where it is onto the pile.
  void DoStack(StackableItem& item);
  /// The same with a coin from the pool.
  void StackFrom(Engine::Vec3 source);
  /// One tick of paying toward `endPos`. The amount asked for grows with `count`, the ticks paid in a row; `onUnstack`
  /// gets it, and lowers the count by what it takes. Nothing is paid until a coin has landed.
  void Unstack(Engine::Vec3 endPos, int count, const std::function<void(int)>& onUnstack);

 private:
  static constexpr float _yDiff = 0.2f;  // The height of a coin.

  Engine::Vec3 PointAt(int height) const;
  void Land(StackableItem& item);
  void FollowStack(StackableItem& item);

  std::vector<Engine::Ref<StackableItem>> _stackList;  // Landed, from the bottom.
  int _stackHeight = 0;                                // Landed or on their way.
  int _stackCount = 0;
};

}  // namespace Quorbit::ArcadeIdle
