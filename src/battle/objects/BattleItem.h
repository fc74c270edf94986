#pragma once

#include "battle/units/BattleObject.h"

namespace Quorbit {

/// A pickup. The `BaseItemAI` beside it says what it gives.
class BattleItem final : public BattleObject {
 public:
  static void Describe(Engine::Fields<BattleItem>& field);

  /// Whether its decorative effects show; they follow the graphics option.
  bool VisibleFx() const { return _visibleFx; }
  void SetVisibleFx(bool isVisible);
  /// Picks it up, once.
  void CollisionProc();

 private:
  void OnEnable() override;
  void OnFirstFrame() override;

  Engine::Ref<Engine::Object> model;
  Engine::Ref<Engine::Object> eatFx;
  std::vector<Engine::Ref<Engine::Object>> _fxList;
  bool isUsed = false;
  bool _visibleFx = true;
};

class BaseItemAI : public Engine::Component {
 public:
  /// The item has been picked up. This base gives the vibration.
  virtual void CollisionProc();

 protected:
  void OnCreate() final { hostItem = Owner().Get<BattleItem>(); }
  virtual void Update_AI(float /*deltaTime*/) {}

  Engine::Ref<BattleItem> hostItem;

 private:
  void OnUpdate() final;
};

}  // namespace Quorbit
