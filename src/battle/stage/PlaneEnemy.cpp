/*
 * Supplies flat pictures for enemies by type. On creation the manager publishes itself through
 * `NullableInstance` and indexes its list by type; `InstantiateRenderer` then copies the matching
 * template under the given parent, and `ToDie` changes the look of that copy.
 */
#include "battle/stage/PlaneEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using namespace Engine;

namespace Quorbit::Ingame::PlaneEnemy {

void PlaneEnemyRenderer::Describe(Fields<PlaneEnemyRenderer>& field) { ENGINE_FIELDS(field, _renderer); }

void PlaneEnemyRenderer::ToDie() {
  if (_renderer) _renderer->OwnMaterial().SetFloat("_Grayscale", 1);
}

void PlaneEnemyModel::Describe(Fields<PlaneEnemyModel>& field) { ENGINE_FIELDS(field, _enemyType, _animator, _camera); }

void PlaneEnemyManager::EnemyRendererData::Describe(Fields<EnemyRendererData>& field) {
  ENGINE_FIELDS(field, EnemyTypeEnum, Renderer);
}

void PlaneEnemyManager::Describe(Fields<PlaneEnemyManager>& field) { ENGINE_FIELDS(field, _dataList); }

void PlaneEnemyManager::OnCreate() {
  NullableInstance = this;
  // If a type is listed twice, the later entry wins.
  for (const EnemyRendererData& data : _dataList) _dataSet[data.EnemyTypeEnum] = data.Renderer;
}

PlaneEnemyRenderer* PlaneEnemyManager::InstantiateRenderer(EEnemyType enemyType, Object& parent) {
  const auto entry = _dataSet.find(enemyType);
  // A listed type whose template reference is empty counts as missing too.
  return entry != _dataSet.end() && entry->second ? &Instantiate(*entry->second, &parent) : nullptr;
}

}  // namespace Quorbit::Ingame::PlaneEnemy
