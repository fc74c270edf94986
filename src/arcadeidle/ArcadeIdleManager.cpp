/*
 * Runs a visit to the town from loading to leaving. `Init` builds the town ahead of the character,
 * and `OnPlay` later opens it to touches. In between and afterwards a state machine, updated once
 * a frame, decides what input does: `Movement` turns the pointer into `OnClick`, `OnDrag` and
 * `OnClickUp`, `Stack` halts the character, and `Exit` calls `Leave`. `_isTouching` is shared with
 * the buildings, which take gold only while it is false.
 */
#include "arcadeidle/ArcadeIdleManager.h"

#include "app/analytics/AnalyticsHelper.h"
#include "app/save/UserData.h"
#include "arcadeidle/ArcadeIdleCamera.h"
#include "arcadeidle/ArcadeIdleUIMain.h"
#include "arcadeidle/LevelManager.h"
#include "arcadeidle/PlayerMovementController.h"
#include "arcadeidle/StackPlace.h"
#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Joystick.h"
#include "foundation/pool/ObjectPoolingManager.h"
#include "lobby/IngameView.h"
#include "lobby/LobbyUIMain.h"

using namespace Engine;
using Korvel::Util::SimpleFSM::KeyedState;
using KorvelAssets::Common::AnalyticsHelper;
using Quorbit::Common::UserData;

namespace Quorbit::ArcadeIdle {
namespace {

constexpr float TOWN_DISTANCE = 93;
constexpr int GOLD_POOL_SIZE = 70;

}  // namespace

class ArcadeIdleManager::State_Enter final : public KeyedState<GameStates::Enter> {
  // Passes straight on to `Stack`, the state that the gate's `StayProc` waits for before it
  // converts the level.
  void Start_(GameStates, const std::any&) override { ChangeState(GameStates::Stack); }
};

class ArcadeIdleManager::State_Movement final : public KeyedState<GameStates::Movement> {
  void Update_() override {
    // The release goes before the press: if both fall in one frame, the new touch survives. The
    // other way round it would be cleared at once.
    if (Input::PointerUp()) Town().OnClickUp();
    if (Input::PointerDown()) Town().OnClick();
    if (Input::PointerHeld()) Town().OnDrag();
  }
};

class ArcadeIdleManager::State_Stack final : public KeyedState<GameStates::Stack> {
  void Start_(GameStates, const std::any&) override { Town().OnClickUp(); }
};

class ArcadeIdleManager::State_Exit final : public KeyedState<GameStates::Exit> {
  void Start_(GameStates, const std::any&) override { Town().Leave(); }
};

void ArcadeIdleManager::Describe(Fields<ArcadeIdleManager>& field) {
  ENGINE_FIELDS(field, _player, _stackPlace, _cam, _movementController, _joystick, _idleUIMain, _arcadeLayer,
                _objectPoolLayer);
}

ArcadeIdleManager* ArcadeIdleManager::Instance() {
  if (!instance) Log::Error("instance does not exist.");
  return instance;
}

ArcadeIdleManager& Town() { return *Ref<ArcadeIdleManager>(ArcadeIdleManager::Instance()); }

Player& ArcadeIdleManager::Player() const { return *_player; }
StackPlace& ArcadeIdleManager::StackPlace() const { return *_stackPlace; }
UI::ArcadeIdleUIMain& ArcadeIdleManager::IdleUIMain() const { return *_idleUIMain; }
ArcadeIdleCamera& ArcadeIdleManager::Cam() const { return *_cam; }
Joystick& ArcadeIdleManager::JoyStick() const { return *_joystick; }
LevelManager* ArcadeIdleManager::LevelManager() const { return _levelManager; }

void ArcadeIdleManager::OnCreate() {
  instance = this;
  _stateMachine.Init(Machine::SetOf<State_Enter, State_Movement, State_Stack, State_Exit>(), this);
}

void ArcadeIdleManager::OnFirstFrame() {
  Battle().CreateObjectPool(StackPlace::POOL, "Prefabs/ArcadeIdle/StackItem/Gold", GOLD_POOL_SIZE, 0);
}

void ArcadeIdleManager::ChangeState(GameStates state) {
  // Once the town is being left, late requests are dropped, even one for `Exit` again, so `Leave`
  // does not run twice.
  if (!IsIn(GameStates::Exit)) _stateMachine.ChangeState(state);
}

void ArcadeIdleManager::Init() {
  LoadIdleLevel();
  _stackPlace->Init();
}

void ArcadeIdleManager::LoadIdleLevel() {
  const auto path = fmt::format("Prefabs/ArcadeIdle/Level/Arcade_Stage{0}", UserData::ArcadeStage());
  const auto* level = Resources::Template<ArcadeIdle::LevelManager>(path);
  if (!level) {
    Log::Error("아케이드 아이들 맵을 생성할 수 없습니다.");
    // With no town to enter, the visit ends here. `_levelManager` stays null, which `Leave` allows
    // for.
    return ChangeState(GameStates::Exit);
  }
  // Measured from where the character is at this moment, so the distance it still has to run is
  // the same wherever the stage ended.
  Object& town = level->Owner().Instantiate(nullptr, {_player->Owner().Position() + FORWARD * TOWN_DISTANCE});
  town.SetParent(_arcadeLayer);
  // Must be set before the town's `Init`: the first building reaches it through
  // `Town().LevelManager()` from its own `Init` to start or end the tutorial.
  _levelManager = town.Get<ArcadeIdle::LevelManager>();
  _levelManager->Init();
}

void ArcadeIdleManager::OnPlay() {
  _player->HideLevelUI();
  _player->HideWeapons();
  _cam->Init();
  Show(_joystick, true);
  _idleUIMain->Init();
  // The gate enters `Movement` just before it calls `OnPlay`; until this is set, `OnClick` ignores
  // presses.
  _isAvailiableForTouch = true;

  // Raised before the event is sent, so a stored 0 is reported as visit 1. Buildings finished
  // during this visit report the same number.
  UserData::SetNumberOfEnteredArcadeIdle(SaturatingAdd(UserData::NumberOfEnteredArcadeIdle(), 1));
  AnalyticsHelper::SendEvent_StartArcadeIdle(UserData::NumberOfEnteredArcadeIdle(), UserData::StackCount());
}

void ArcadeIdleManager::Leave() {
  BattleManager& battle = Battle();
  battle.Hud().HidePraises();  // First, or the last banner would cheer again.
  battle.UIMain().Owner().SetActive(true);
  _idleUIMain->ShowUIs(false);
  if (_levelManager) _levelManager->ShowTreasureBox(false);
  Show(_joystick, false);
  OnClickUp();  // The release that pressed the button is never seen by `Movement`.
  // Stores the gold count too, since `SaveToCache` writes it along with the building.
  if (_levelManager) _levelManager->SaveBuildingData();
  battle.SwitchPhase(E_GamePhase::GOLD_KEY_REWARD);
  ObjectPoolingManager::Instance().ResetAllPooledObjects();
}

void ArcadeIdleManager::SaveGoldCount() const { UserData::SetStackCount(_stackPlace->StackCount()); }

void ArcadeIdleManager::OnClick() {
  if (!_isAvailiableForTouch) return;
  _isTouching = true;
  _player->PlayAnimation("Arcade_Run");
  _mousePosition = Input::PointerPosition();
}

void ArcadeIdleManager::OnDrag() {
  // A hold counts only after an accepted press. A finger that was already down when `Movement`
  // began has to be lifted and pressed again.
  if (!_isTouching || !_mousePosition) return;
  _movementController->SetMovementAvailable(true);
  _movementController->UpdateInputData(_joystick->Horizontal(), _joystick->Vertical());
}

// Also called by `Stack` and `Leave` with no touch in progress, so it must not rely on an earlier
// `OnClick`.
void ArcadeIdleManager::OnClickUp() {
  _isTouching = false;
  _movementController->SetMovementAvailable(false);
  _player->PlayAnimation("Arcade_Idle");
}

}  // namespace Quorbit::ArcadeIdle
