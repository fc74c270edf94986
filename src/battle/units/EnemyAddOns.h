#pragma once

#include "battle/units/FightRules.h"
#include "battle/units/Unit.h"

/// The small components that go with an `Enemy`.
namespace Quorbit {

class Enemy;

/// Configures the enemy on its object on its first frame, then stays behind, disabled, as the record of the authored
/// level. It must come before the enemy in the template.
class EnemyInitializer final : public Engine::Component, public FightRules {
 public:
  static void Describe(Engine::Fields<EnemyInitializer>& field);
  EnemyInitializer() { isCanGetExp = true; }

  int initialLevel = 1;
  E_UnitType unitType = E_UnitType::NONE;

 private:
  void OnFirstFrame() override;

  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Object> model;
  Engine::Ref<Engine::Object> t_body;
};

/// The glow of an enemy that is stronger than the character. It shows while both its switches are on.
class EnemyAddOn_ShowStrongFX final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<EnemyAddOn_ShowStrongFX>& field);

  /// The switch of the graphics option.
  bool VisibleFxWithForce() const { return _visibleFxWithForce; }
  void SetVisibleFxWithForce(bool isVisible) { Switch(_visibleFxWithForce, isVisible); }
  bool VisibleFxWithLevel() const { return _visibleFxWithLevel; }
  void SetVisibleFxWithLevel(bool isVisible) { Switch(_visibleFxWithLevel, isVisible); }
  void RefreshVisibleFx() { Show(fx_strong, _visibleFxWithForce && _visibleFxWithLevel); }

 private:
  void Switch(bool& flag, bool isOn) {
    if (std::exchange(flag, isOn) != isOn) RefreshVisibleFx();
  }

  Engine::Ref<Engine::Object> fx_strong;
  bool _visibleFxWithForce = true;
  bool _visibleFxWithLevel = true;
};

/// What the two displays of an enemy's level share.
class EnemyLevelLabel : public Engine::Component {
 public:
  static void Describe(Engine::Fields<EnemyLevelLabel>& field);

  virtual void UpdateHostLevelChanged() = 0;

 protected:
  void OnFirstFrame() override;
  /// `hostEnemy`, or else the enemy on the parent; null when there is neither, after logging `missingLine` and the
  /// parent's name.
  Enemy* FindHost(std::string_view missingLine);
  void ShowLevel(int level);

  Engine::Ref<Enemy> hostEnemy;

 private:
  Engine::Ref<Engine::Text> levelText;
};

/// The level as a plain text.
class EnemyAddOn_ShowLevel final : public EnemyLevelLabel {
 public:
  void UpdateHostLevelChanged() override;
};

/// The level in a box that is red while the enemy is the stronger, and green otherwise. It goes when it is beaten.
class EnemyAddOn_ShowLevelBox final : public EnemyLevelLabel {
 public:
  static void Describe(Engine::Fields<EnemyAddOn_ShowLevelBox>& field);

  void UpdateHostLevelChanged() override;
  /// Narrows the box to the share of its level that the enemy has left.
  void UpdateHPUI();

 private:
  void OnUpdate() override;
  void ShowStrength(bool isStrong);

  Engine::Ref<Engine::Image> levelBackImg;
  Engine::Ref<Engine::Image> icon_Strong;
};

/// Pays coins when the enemy on its object dies.
class EnemyGiveDiaWhenDie final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<EnemyGiveDiaWhenDie>& field);

 private:
  void OnFirstFrame() override;

  int _rewardDiaAmount = 1;
  Engine::Ref<Enemy> _hostEnemy;
};

}  // namespace Quorbit
