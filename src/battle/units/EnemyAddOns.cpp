/*
 * Sets up an enemy from authored values and adds its level display and coin reward.
 * EnemyInitializer copies its settings into the enemy on the same object, and the labels find
 * their host and write its level. The box also compares the host with the player on every update
 * and hides once the host is dead. The reward component waits for the enemy's death event.
 */
#include "battle/units/EnemyAddOns.h"

#include "battle/flow/BattleManager.h"
#include "battle/units/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace Quorbit {
namespace {

constexpr Color STRONG_COLOR = Color::FromRgb(0xFF5347);
constexpr Color WEAK_COLOR = Color::FromRgb(0x77FF73);
constexpr float FULL_BOX_WIDTH = 400;

}  // namespace

void EnemyInitializer::Describe(Fields<EnemyInitializer>& field) {
  field.Base<FightRules>();
  ENGINE_FIELDS(field, initialLevel, unitType, animator, model, t_body);
}

void EnemyInitializer::OnFirstFrame() {
  if (auto* enemy = Owner().Get<Enemy>()) {
    enemy->objectType = BattleObjectType::ENEMY;
    enemy->initialLevel = enemy->level = initialLevel;
    enemy->unitType = unitType;
    // Assigning the base part copies all the fight rules at once, so a rule added to FightRules is
    // carried over without a change here.
    static_cast<FightRules&>(*enemy) = *this;
    enemy->animator = animator;
    enemy->model = model;
    enemy->t_body = t_body;
  }
  // The component is switched off but not removed, because Enemy::OnFirstFrame still reads its
  // unitType and the level box its initialLevel.
  SetEnabled(false);
}

void EnemyAddOn_ShowStrongFX::Describe(Fields<EnemyAddOn_ShowStrongFX>& field) { ENGINE_FIELDS(field, fx_strong); }

void EnemyLevelLabel::Describe(Fields<EnemyLevelLabel>& field) { ENGINE_FIELDS(field, hostEnemy, levelText); }

void EnemyLevelLabel::OnFirstFrame() { UpdateHostLevelChanged(); }

Enemy* EnemyLevelLabel::FindHost(std::string_view missingLine) {
  const Object* parent = Owner().Parent();
  // A host assigned beforehand wins over the parent. One found on the parent is kept, so later
  // calls skip the search.
  if (!hostEnemy && parent) hostEnemy = parent->Get<Enemy>();
  if (!hostEnemy) Log::Error("{}{}", missingLine, parent ? parent->Name() : "");
  return hostEnemy;
}

void EnemyLevelLabel::ShowLevel(int level) { levelText->SetText(fmt::format("等级{}", level)); }

void EnemyAddOn_ShowLevel::UpdateHostLevelChanged() {
  if (const Enemy* host = FindHost("There is no HostUnit!! (EnemyAddOn_ShowLevel) : ")) ShowLevel(host->initialLevel);
}

void EnemyAddOn_ShowLevelBox::Describe(Fields<EnemyAddOn_ShowLevelBox>& field) {
  field.Base<EnemyLevelLabel>();
  ENGINE_FIELDS(field, levelBackImg, icon_Strong);
}

void EnemyAddOn_ShowLevelBox::UpdateHostLevelChanged() {
  const Enemy* host = FindHost("There is no HostUnit!! (EnemyAddOn_ShowLevelBox) : ");
  if (!host) return;
  const auto* initializer = host->Owner().Get<EnemyInitializer>();
  // With an initializer the text stays at the authored level even after Enemy::HitDamage has
  // lowered the enemy's own initialLevel.
  ShowLevel(initializer ? initializer->initialLevel : host->initialLevel);
  ShowStrength(!host->isWeak());
}

void EnemyAddOn_ShowLevelBox::OnUpdate() {
  if (!hostEnemy) return;
  if (hostEnemy->isDead()) return Owner().SetActive(false);
  // The colour is refreshed every frame because isWeak also depends on the player's level and
  // start boost, which can change without any call to this label.
  ShowStrength(!hostEnemy->isWeak());
}

void EnemyAddOn_ShowLevelBox::ShowStrength(bool isStrong) {
  levelBackImg->SetColor(isStrong ? STRONG_COLOR : WEAK_COLOR);
  Show(icon_Strong, isStrong);
}

void EnemyAddOn_ShowLevelBox::UpdateHPUI() {
  auto* box = levelBackImg->Owner().Get<Rect>();
  if (!hostEnemy || !box) return;
  // The width is a share of the full box: level 5 with an initialLevel of 20 gives 400 × 0.25 =
  // 100.
  box->SetWidth(FULL_BOX_WIDTH *
                InverseLerp(0, static_cast<float>(hostEnemy->initialLevel), static_cast<float>(hostEnemy->level)));
}

void EnemyGiveDiaWhenDie::Describe(Fields<EnemyGiveDiaWhenDie>& field) { ENGINE_FIELDS(field, _rewardDiaAmount); }

void EnemyGiveDiaWhenDie::OnFirstFrame() {
  _hostEnemy = Owner().Get<Enemy>();
  // A negative authored reward pays 0 instead of taking coins away. Without an enemy on the object
  // nothing is listened to, so nothing is paid.
  if (_hostEnemy) _hostEnemy->dieEvent.Listen(*this, [this] { Battle().GetDia(std::max(0, _rewardDiaAmount), false); });
}

}  // namespace Quorbit
