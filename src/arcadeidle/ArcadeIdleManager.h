#pragma once

#include <optional>

#include "engine/scene/Object.h"
#include "foundation/fsm/SimpleStateMachine.h"

namespace Engine {
class Joystick;
}
namespace Quorbit {
class Player;
}

namespace Quorbit::ArcadeIdle {

namespace UI {
class ArcadeIdleUIMain;
}
class ArcadeIdleCamera;
class LevelManager;
class PlayerMovementController;
class StackPlace;

/// In `Stack` gold is pouring onto the character, which cannot walk meanwhile.
enum class GameStates { Enter, Movement, Stack, Exit };

/// The hub of the town, the interlude after a stage is won: the character's level turns into gold, which the player
/// carries round to raise buildings. That gold stays in the town; it is not the coin balance.
class ArcadeIdleManager final : public Engine::Component {
 public:
  using Machine = Korvel::Util::SimpleFSM::SimpleStateMachine<GameStates>;

  static void Describe(Engine::Fields<ArcadeIdleManager>& field);
  /// Null, with an error line, outside the game scene.
  static ArcadeIdleManager* Instance();

  /// Puts the town ahead of the character. The battle then runs it into the gate.
  void Init();
  /// Hands the town to the player, once the gate has turned the level into gold.
  void OnPlay();
  void SaveGoldCount() const;

  const Machine& StateMachine() const { return _stateMachine; }
  bool IsIn(GameStates state) const { return _stateMachine.CurrentStateKey() == state; }
  /// `Exit` has no way out.
  void ChangeState(GameStates state);
  bool IsTouching() const { return _isTouching; }

  Quorbit::Player& Player() const;
  ArcadeIdle::StackPlace& StackPlace() const;
  UI::ArcadeIdleUIMain& IdleUIMain() const;
  ArcadeIdleCamera& Cam() const;
  Engine::Joystick& JoyStick() const;
  /// Null until the town is there.
  ArcadeIdle::LevelManager* LevelManager() const;
  Engine::Object* ArcadeLayer() const { return _arcadeLayer; }
  Engine::Object* ObjectPoolLayer() const { return _objectPoolLayer; }

 private:
  class State_Enter;
  class State_Movement;
  class State_Stack;
  class State_Exit;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override { _stateMachine.Update(); }

  void LoadIdleLevel();
  void Leave();
  void OnClick();
  void OnDrag();
  void OnClickUp();

  static inline Engine::Ref<ArcadeIdleManager> instance;

  Machine _stateMachine;
  Engine::Ref<Quorbit::Player> _player;
  Engine::Ref<ArcadeIdle::StackPlace> _stackPlace;
  Engine::Ref<ArcadeIdleCamera> _cam;
  Engine::Ref<PlayerMovementController> _movementController;
  Engine::Ref<Engine::Joystick> _joystick;
  Engine::Ref<UI::ArcadeIdleUIMain> _idleUIMain;
  Engine::Ref<Engine::Object> _arcadeLayer;
  Engine::Ref<Engine::Object> _objectPoolLayer;  // Spent coins wait here.

  Engine::Ref<ArcadeIdle::LevelManager> _levelManager;
  bool _isAvailiableForTouch = false;
  bool _isTouching = false;
  std::optional<Engine::Vec2> _mousePosition;  // Where the touch went down.
};

/// The hub, for code that only ever runs in the town.
ArcadeIdleManager& Town();

}  // namespace Quorbit::ArcadeIdle
