#pragma once

#include <limits>

#include "battle/stage/PlaneEnemy.h"
#include "battle/units/FightRules.h"
#include "battle/units/Unit.h"

namespace Quorbit {

class EnemyAddOn_ShowStrongFX;
class UI_PlayerAddLevelText;

/// A unit that the character runs into: a fighter, or the host of a pad, portal, line or obstacle. The character
/// decides who wins; this side shows who is stronger, and flies off when beaten.
class Enemy : public Unit, public FightRules {
 public:
  static void Describe(Engine::Fields<Enemy>& field);

  int HitDamage(int damage) override;
  using Unit::Die;
  bool Die() override;
  /// The fly-away starts after so many seconds of battle time.
  bool WaitAndDie(float waitTime);

  /// Whether the character would beat it now.
  bool isWeak() const;
  /// The lowest level that beats it, for a character who can attack it at all.
  int LevelToBeat() const { return isAlwaysPlayerWinThis ? std::numeric_limits<int>::min() : level; }
  /// The levels its defeat is worth to a character who gains them.
  int KillPoint() const { return isExpIsAlways1 ? 1 : initialLevel; }
  void OnChangePlayerLevel(int playerLevel, bool playerHasSuperPower);
  void OnChangeFancyOption(bool isFancy);
  void ChangeToPlaneMode(Ingame::PlaneEnemy::PlaneEnemyRenderer& renderer);
  void SetVisibleFx(bool isVisible);
  bool VisibleShadow() const { return _shadow && _shadow->IsActiveSelf(); }
  void SetVisibleShadow(bool isVisible) { Show(_shadow, isVisible); }
  void ShowLevelDownEffect(int levelDelta);

  bool isSpecialKillSound = false;
  bool isDieFlying = true;

 protected:
  void OnFirstFrame() override;
  virtual void UpdateDieFlying();

 private:
  void OnUpdate() override;
  void OnContactBegin(const Engine::Contact& contact) override;
  void CollisionProc(const Engine::Object& other);
  void MakeFlatPicture();

  bool _isCollised = false;
  Engine::Ref<Engine::Object> _shadow;
  Engine::Ref<Engine::Object> _modelRoot;
  Ingame::PlaneEnemy::EEnemyType _planeEnemyType = Ingame::PlaneEnemy::EEnemyType::Unknown;
  Engine::Ref<Ingame::PlaneEnemy::PlaneEnemyRenderer> _planeEnemyRenderer;
  Engine::Ref<EnemyAddOn_ShowStrongFX> _strongFx;
  Engine::Ref<Engine::Object> _strongFx_NoFancy;
  Engine::Ref<UI_PlayerAddLevelText> _minusLevelText;
  float dieFlyingX = 0;  // Its sideways speed.
  float dieFlyingStartY = 0;
  float dieFlyWaitTime = 0;
};

}  // namespace Quorbit
