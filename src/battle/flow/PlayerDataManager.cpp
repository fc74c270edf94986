/*
 * Passes coin and stage changes through to the saved user data, adding limits, a change event and
 * the reset of the fall count. The values live in User, so no copy here can go stale.
 */
#include "battle/flow/PlayerDataManager.h"

#include "app/save/User.h"
#include "battle/flow/BattleManager.h"

using namespace Engine;
using Korvel::Core::User;

namespace Quorbit {

int PlayerDataManager::dia() const { return User::Coin(); }
void PlayerDataManager::Set_dia(int amount) { User::SetCoin(amount); }

void PlayerDataManager::SetDia(int amount) {
  User::SetCoin(std::clamp(amount, 0, MAX_DIA));
  OnDiaChange.Raise(dia());
}

// The sum saturates first, so a huge amount ends at MAX_DIA instead of wrapping to a negative
// balance.
void PlayerDataManager::AddDia(int amount) { SetDia(SaturatingAdd(dia(), std::max(0, amount))); }

bool PlayerDataManager::UseDia(int amount) {
  if (!CheckDiaEnough(amount)) return false;
  User::SetCoin(SaturatingSubtract(dia(), amount));
  OnDiaChange.Raise(dia());
  User::Save();
  return true;
}

int PlayerDataManager::curStageNum() const { return User::Stage(); }

void PlayerDataManager::SetCurStageNum(int stage) {
  // Compared before the new stage is stored; afterwards the two would always match. Setting the
  // same stage keeps the count.
  if (stage != curStageNum()) BattleManager::SetDieCountInThisStage(0);
  User::SetStage(stage);
}

void PlayerDataManager::AdvanceStage() { SetCurStageNum(SaturatingAdd(curStageNum(), 1)); }

}  // namespace Quorbit
