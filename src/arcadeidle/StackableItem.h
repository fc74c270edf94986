#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace Engine {
class Sound;
}

namespace Quorbit::ArcadeIdle {

/// A gold coin of the town. It flies in an arc to or from the pile on the character's back, and sways while on it.
class StackableItem final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<StackableItem>& field);
  static Engine::Vec3 BezierCurve(Engine::Vec3 startPos, Engine::Vec3 middlePos, Engine::Vec3 endPos, float t);

  /// On arrival it is hidden, which gives it back to its pool, and then `onStack` runs, if there is one.
  void MoveToPoint(Engine::Vec3 startPos, Engine::Vec3 endPos, std::function<void()> onStack);
  /// Trails the other coin at its own height, for as long as it is `OnStack`.
  Engine::Routine FollowStack(Engine::Ref<StackableItem> followed);
  bool OnStack() const { return _onstack; }
  void SetOnStack(bool isOn) { _onstack = isOn; }

  void ShowStackFx();
  void PlayStackSfx() const;

 private:
  void OnDisable() override;
  Engine::Routine Co_MoveGold();

  Engine::Ref<Engine::Object> _stackFx;
  std::shared_ptr<Engine::Sound> _goldStackSfx;

  std::function<void()> _onStack;
  Engine::Vec3 _startPos{0}, _endPos{0};
  bool _onstack = false;
};

}  // namespace Quorbit::ArcadeIdle
