/*
 * Gives a boss its look and its own way of dying. On the first frame it picks a template skin, by
 * the raided boss's name if there is one, and SetSkin puts a copy on the boss and points the
 * inherited animator and model at it. On death the skin becomes a ragdoll in place of the usual
 * flight.
 */
#include "battle/units/BossEnemy.h"

#include "battle/stage/BattleBossSkin.h"
#include "bossraid/BossRaidManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace Quorbit {

void BossEnemy::Describe(Fields<BossEnemy>& field) {
  field.Base<Enemy>();
  ENGINE_FIELDS(field, _skin, _rootBone, dieFlyingRotation);
}

BattleBossSkin* BossEnemy::Skin() const { return _skin; }

void BossEnemy::OnFirstFrame() {
  const std::string& raided = BossRaidManager::BossStage_BossName;
  auto* bosses = BattleBossSpawnManager::Shared();
  const BattleBossSkin* skin = !bosses          ? nullptr
                               : raided.empty() ? bosses->GetCurBossSkin()
                                                : bosses->GetBossSkinByName(raided);
  if (!skin) return Log::Error("미리 설정된 보스 스킨이 없습니다!");
  // A skin already placed under the boss is looked up so that SetSkin destroys it; otherwise the
  // boss would wear two.
  if (!_skin) _skin = Owner().GetInChildren<BattleBossSkin>();
  SetSkin(*skin);
}

void BossEnemy::SetSkin(const BattleBossSkin& skin) {
  if (_skin) _skin->Owner().Destroy();
  Object& worn = skin.Owner().Instantiate(&Owner(), {});
  _skin = worn.Get<BattleBossSkin>();
  animator = _skin->Animator();
  model = _skin->Model();
  if (!animator) Log::Error("{}의 Animator 가 비었습니다 (BattleBossSkin)", worn.Name());
  if (!model) Log::Error("{}의 Model 이 비었습니다 (BattleBossSkin)", worn.Name());
}

bool BossEnemy::Die() {
  // A refused death stops here, before the skin is turned into a ragdoll.
  if (!Enemy::Die()) return false;
  SetVisibleShadow(false);
  if (_skin) {
    _skin->Ragdollify();
    _skin->ChangeToDeadMaterial();
  }
  return true;
}

}  // namespace Quorbit
