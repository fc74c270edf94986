#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Object.h"
#include "foundation/fsm/SimpleStateMachine.h"

namespace Engine {
class Animator;
class Body;
class ParticleEmitter;
}  // namespace Engine

namespace Quorbit::ArcadeIdle {

/// A townsperson. It pops up when its building is finished, strolls about its place, and greets the character.
class Npc final : public Engine::Component {
 public:
  enum class E_NpcState { Appearing, Moving, Waiting, Looking };

  static void Describe(Engine::Fields<Npc>& field);

  E_NpcState State() const { return _stateMachine.CurrentStateKey(); }

 private:
  using Machine = Korvel::Util::SimpleFSM::SimpleStateMachine<E_NpcState>;

  template <E_NpcState Key>
  class NpcState;
  class AppearingState;
  class MovingState;
  class WaitingState;
  class LookingState;

  static constexpr float ROTATION_SPEED = 540;  // degrees a second
  static constexpr int INTERACTION_ANIMATION_COUNT = 3;

  void OnCreate() override { Owner().SetActive(false); }
  void OnEnable() override;
  void OnUpdate() override { _stateMachine.Update(); }
  void OnContactBegin(const Engine::Contact& contact) override;
  void OnContactEnd(const Engine::Contact& contact) override;

  void Init();
  void ShowEmoticon();
  /// Turns toward a world direction by at most `speed` degrees.
  void RotateTowards(Engine::Vec3 direction, float speed);

  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::Object> _modelParent;
  std::vector<Engine::Ref<Engine::ParticleEmitter>> _emoticons;
  Engine::Curve _appearScaleCurve;
  float _moveAreaRadius = 3;

  Engine::Ref<Engine::Body> _rigidBody;
  Engine::Vec3 _baseLocalPosition{0};  // The middle of its stroll.
  bool _isPlayerInsideTrigger = false;
  Machine _stateMachine;
};

}  // namespace Quorbit::ArcadeIdle
