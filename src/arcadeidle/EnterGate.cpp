#include "arcadeidle/EnterGate.h"

#include "arcadeidle/AI_Foothold.h"
#include "arcadeidle/ArcadeIdleManager.h"
#include "arcadeidle/StackPlace.h"
#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "engine/core/Fields.h"
#include "foundation/util/tessel/Transforms.h"

using namespace Engine;

namespace Quorbit::ArcadeIdle {

void EnterGate::Describe(Fields<EnterGate>& field) { ENGINE_FIELDS(field, foothold, _enterWall); }

void EnterGate::Init() {
  foothold->ReportTo(*this);
  StartRoutine(Co_CatchRunner());
}

// One slow frame carries the character further than the foothold is long, and the contact comes only with the next.
Routine EnterGate::Co_CatchRunner() {
  Object& runner = Town().Player().Owner();
  const float stop = foothold->Owner().Position().z;
  while (Battle().phase == E_GamePhase::IDLE_ENTER) {
    if (runner.Position().z > stop) tesselExtension::SetZ(runner, stop);
    co_await NextFrame();
  }
}

void EnterGate::EnterProc() {
  if (Battle().phase != E_GamePhase::IDLE_ENTER) return;
  Battle().SwitchPhase(E_GamePhase::NONE);
  Town().Player().SwitchPhase(E_PlayerPhase::NONE);
  Town().Player().PlayAnimation("Arcade_Idle");
  Town().ChangeState(GameStates::Enter);
}

void EnterGate::StayProc() {
  if (Town().IsIn(GameStates::Stack) && !std::exchange(isEnter, true)) StartRoutine(LevelConversion());
}

// Up to a pile's worth, a level is a coin. Beyond that the rest is credited at once, and each coin takes several.
Routine EnterGate::LevelConversion() {
  ArcadeIdleManager& town = Town();
  Player& player = town.Player();
  const int step = std::max(1, player.level / StackPlace::_maxCount);
  if (player.level > StackPlace::_maxCount) town.StackPlace().Credit(player.level - StackPlace::_maxCount);

  while (player.level > 0) {
    player.SetLevel(std::max(0, player.level - step));
    town.StackPlace().StackFrom(Owner().Position());
    co_await Seconds(StackPlace::POUR_INTERVAL);
  }
  town.SaveGoldCount();
  town.ChangeState(GameStates::Movement);
  town.OnPlay();
}

}  // namespace Quorbit::ArcadeIdle
