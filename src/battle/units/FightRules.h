#pragma once

namespace Engine {
template <class T>
class Fields;
}

namespace Quorbit {

/// What happens when the character meets an enemy. "Me" is the character.
struct FightRules {
  static void Describe(Engine::Fields<FightRules>& field);

  bool isPlayerCanAttackThis = true;
  bool isAlwaysPlayerWinThis = false;
  bool isAlwaysPlayerDefeatThis = false;
  bool isThisAttacksMeWhenMyLevelIsLow = true;
  bool isThisPushesMeWhenMyLevelIsLow = true;
  bool isThisKillsMeWhenMyLevelIsLow = false;  // It deals its whole level.
  bool isPlayerCanTranscendWhenKillThis = false;
  bool isSpecialKillMotion = false;
  bool isCanGetExp = false;
  bool isExpIsAlways1 = false;
  bool isEndLevelEnemy = false;  // Its level grows with the boss number.
};

}  // namespace Quorbit
