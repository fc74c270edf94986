/*
 * Handles a pickup from its registration with the battle to the touch that uses it up.
 * CollisionProc hides the model and leaves the rest to a BaseItemAI on the same object, if there
 * is one.
 */
#include "battle/objects/BattleItem.h"

#include "app/services/HapticUtil.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/TimeManager.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace Quorbit {

void BattleItem::Describe(Fields<BattleItem>& field) {
  field.Base<BattleObject>();
  ENGINE_FIELDS(field, model, eatFx, _fxList);
}

void BattleItem::OnEnable() {
  Show(model, true);
  Show(eatFx, false);
}

void BattleItem::OnFirstFrame() {
  objectType = BattleObjectType::ITEM;
  Battle().RegistItem(this);
  if (!model) Log::Error("아이템의 모델이 연결되어있지 않습니다! : {}", Owner().Name());
}

void BattleItem::SetVisibleFx(bool isVisible) {
  if (std::exchange(_visibleFx, isVisible) == isVisible) return;
  for (Object* effect : _fxList) Show(effect, isVisible);
}

void BattleItem::CollisionProc() {
  // Further touches end here, so an item is unregistered and gives its effect once.
  if (std::exchange(isUsed, true)) return;
  Show(model, false);
  Show(eatFx, _visibleFx);
  Battle().UnregistItem(this);
  // With a behaviour present the vibration is its business: an override that doesn't call the base
  // gives none.
  if (auto* behaviour = Owner().Get<BaseItemAI>()) return behaviour->CollisionProc();
  Common::HapticUtil::Haptic_EnemyHit();
}

void BaseItemAI::CollisionProc() { Common::HapticUtil::Haptic_EnemyHit(); }

void BaseItemAI::OnUpdate() {
  if (hostItem) Update_AI(TimeManager::deltaTime());
}

}  // namespace Quorbit
