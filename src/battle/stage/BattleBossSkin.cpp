/*
 * Switches a boss's look from animated to dead, and picks the look from the Boss table. In life
 * the bones are kinematic; Ragdollify frees them and turns the animator off, while
 * ChangeToDeadMaterial swaps the materials. BattleBossSpawnManager reloads and sorts its rows for
 * each lookup, then loads the template that the chosen row names, either by stage or by boss name.
 */
#include "battle/stage/BattleBossSkin.h"

#include "app/save/User.h"
#include "app/statics/CampaignRows.h"
#include "app/statics/DataBase.h"
#include "battle/flow/BattleManager.h"
#include "battle/stage/StageConfig.h"
#include "battle/units/Unit.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/render/ModelRenderer.h"
#include "engine/resources/Resources.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::User;

namespace Quorbit {

void BattleBossSkin::Describe(Fields<BattleBossSkin>& field) {
  ENGINE_FIELDS(field, _animator, _model, _rootBone, _fxList, rigidbodys, renderers);
}

Animator* BattleBossSkin::Animator() const { return _animator; }

void BattleBossSkin::OnCreate() {
  for (const auto& bone : rigidbodys) bone->SetKinematic(true);
}

void BattleBossSkin::Ragdollify() {
  // A look with no bodies can't fall, so its animator is left running.
  if (rigidbodys.empty()) return;
  if (_animator) _animator->SetEnabled(false);
  Random& random = Random::Shared();
  for (const auto& bone : rigidbodys) {
    bone->SetKinematic(false);
    // Sideways and upward speeds are drawn per bone, so the parts scatter, while the fixed 150
    // along z carries them all the same way.
    bone->AddVelocity({random.Range(-20.0f, 20.0f), random.Range(0.0f, 40.0f), 150});
    bone->AddAngularVelocity(random.InsideUnitSphere() * 20.0f);
  }
}

void BattleBossSkin::ChangeToDeadMaterial() {
  const auto& dead = Battle().data_StageConfig->deadMat_boss;
  // When there is nothing to swap, the effects stay visible as well.
  if (!dead || renderers.empty()) return;
  for (const auto& renderer : renderers) renderer->SetMaterial(dead);
  for (Object* effect : _fxList) Show(effect, false);
}

void BattleBossSkin::AddRigidbodies() {
  const auto bodies = Owner().GetAllInChildren<Body>();
  rigidbodys.assign(bodies.begin(), bodies.end());
  _rootBone = bodies.empty() ? nullptr : bodies.front();
}

void BattleBossSkin::AddRenderers() {
  const auto models = Owner().GetAllInChildren<ModelRenderer>();
  renderers.assign(models.begin(), models.end());
}

BattleBossSpawnManager* BattleBossSpawnManager::Shared() {
  if (!_shared) Log::Error("BattleBossSpawnManager instance does not exist");
  return _shared;
}

// The returned reference is the member itself, and the next call refills it.
const BattleBossSpawnManager::BossRows& BattleBossSpawnManager::GetBossData() {
  _bossInfoArray = DataBase::GetValues<Boss>();
  std::ranges::sort(_bossInfoArray, {}, [](const Boss* row) { return row->id; });
  return _bossInfoArray;
}

// Counts the rows as last loaded, so it gives 0 until GetBossData has run.
int BattleBossSpawnManager::CountMaxPhase() const {
  return static_cast<int>(
      std::ranges::count_if(_bossInfoArray, [](const Boss* row) { return row->appear_stage != Boss::NONE; }));
}

BattleBossSkin* BattleBossSpawnManager::GetCurBossSkin() {
  const BossRows& rows = GetBossData();
  maxPhase = CountMaxPhase();
  if (maxPhase <= 0) {
    Log::Error("미리 설정된 보스 스킨이 없습니다! : BattleBossSpawnManager");
    return nullptr;
  }
  const int gap = rows.size() > 1 ? SaturatingSubtract(rows[1]->appear_stage, rows[0]->appear_stage) : 0;
  // The gap between the first two rows serves as the interval for every boss. With appear stages 5
  // and 10 and three phases, stages 1 to 5 give index 0, 6 to 10 give 1, and stage 16 wraps back
  // to 0. Indexing this way relies on the campaign bosses having the lowest ids.
  const int index = gap > 0 ? (std::max(User::Stage(), 1) - 1) / gap % maxPhase : 0;
  auto* skin = Resources::Template<BattleBossSkin>(rows[index]->resource);
  if (!skin) Log::Error("미리 설정된 보스 스킨에 Null 이 들어가 있습니다! : BattleBossSpawnManager");
  return skin;
}

BattleBossSkin* BattleBossSpawnManager::GetBossSkinByName(const std::string& name) {
  const BossRows& rows = GetBossData();
  // The search runs from the back, so among rows with the same name the highest id wins.
  const auto row = std::find_if(rows.rbegin(), rows.rend(), [&name](const Boss* boss) { return boss->name == name; });
  if (row == rows.rend()) {
    Log::Error("BattleBossSpawnManager : 보스이름의 데이터가 없습니다. : {} ", name);
    return nullptr;
  }
  auto* skin = Resources::Template<BattleBossSkin>((*row)->resource);
  if (!skin) Log::Error("스킨 데이터가 없습니다. {} : BattleBossSpawnManager", (*row)->resource);
  return skin;
}

}  // namespace Quorbit
