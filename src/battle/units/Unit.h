#pragma once

#include "battle/units/BattleObject.h"
#include "engine/core/Event.h"

namespace Quorbit {

enum class E_UnitType {
  NONE,
  PLAYER,
  E_BASIC,
  E_ELITE,
  E_BOSS,
  E_PORTAL,
  E_PORTAL_OUT,
  E_FINISHLINE,
  E_JUMPPAD,
  E_SPIKE,
  E_FIREBULLET,
  E_BEAM,
  E_PORTAL_BOSS,
  E_WALL,
  E_ELITE_THROW,
};
enum class E_Camp { ALLY, ENEMY, NONE };
/// Where on a unit an effect is placed.
enum class E_PosRef { NONE, PIVOT, BODY };

/// Whatever carries a level: the character, the enemies, and the pads, portals and obstacles. The level is both its
/// strength and its health.
class Unit : public BattleObject {
 public:
  static void Describe(Engine::Fields<Unit>& field);
  static std::string EffectPath(std::string_view fxName);

  /// Takes levels away, and dies at 0. Gives the levels taken, less one if it lives on.
  virtual int HitDamage(int damage);
  virtual bool Die() { return Die(false); }
  /// Unless forced, a unit that `isNotDie` stays alive at level 1 and gives false.
  virtual bool Die(bool force);
  virtual void SetLevel(int value) { level = value; }
  virtual void LevelUp(int levelDelta);

  bool isAlive() const { return alive__; }
  bool isDead() const { return !alive__; }
  /// The hit collider follows.
  void SetAlive(bool alive);
  void ResetUnit() { SetAlive(true); }
  E_Camp camp() const { return camp__; }
  /// Also moves the unit to its side's layer.
  void SetCamp(E_Camp side);
  bool IsTurnGrayWhenDie() const { return _isTurnGrayWhenDie; }
  void SetIsTurnGrayWhenDie(bool turnsGray) { _isTurnGrayWhenDie = turnsGray; }
  int atkPower() const { return level / 10 + 1; }

  void TurnGrayAllMaterials();
  void CollisedWithPlayer() { collisedEvent.Raise(); }
  /// Does nothing without an animator.
  void PlayAnimation(std::string_view state);

  /// A pooled effect, at the target or else at the origin. Null when there is no such effect.
  static Engine::Object* CreateEffect(const std::string& fxName, const Unit* targetUnit = nullptr,
                                      E_PosRef targetPosRef = E_PosRef::NONE, bool isAttach = false);
  static Engine::Object* CreateEffect(const std::string& fxName, Engine::Vec3 offset, const Unit* targetUnit,
                                      E_PosRef targetPosRef, bool isAttach = false);

  int initialLevel = 1;
  int level = 1;
  E_UnitType unitType = E_UnitType::NONE;
  bool isNotDie = false;
  float moveSpeed = 5;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Object> model;
  Engine::Ref<Engine::Object> t_body;
  Engine::Ref<Engine::Collider> hitCollider;
  Engine::Ref<Engine::Body> rigid;

  Engine::Event<int> hitEvent;
  Engine::Event<> collisedEvent;
  Engine::Event<> dieEvent;

 protected:
  void OnFirstFrame() override;

 private:
  bool alive__ = true;
  E_Camp camp__ = E_Camp::ALLY;
  bool _isTurnGrayWhenDie = true;
};

}  // namespace Quorbit
