#include "foundation/pool/ObjectPoolingManager.h"

#include "engine/core/Log.h"

using namespace Engine;

namespace Quorbit {

ObjectPoolingManager& ObjectPoolingManager::Instance() {
  static ObjectPoolingManager instance;
  return instance;
}

bool ObjectPoolingManager::CreatePool(Object* objToPool, int initialPoolSize, int maxPoolSize,
                                      Object* parentTransform) {
  constexpr std::string_view TAG = "<color=#55ff88>[ObjectPoolManager.CreateObjectPool]</color>";
  if (!objToPool) {
    Log::Error("CreateObjectPool : Cannot create obj pool! Target Object is null!");
    return false;
  }
  const std::string& name = objToPool->Name();
  if (CheckPoolExists(name)) {
    Log::Info("{} Already exists pool. name: {}", TAG, name);
    return false;
  }
  objectPools.push_back(
      {name, std::make_unique<ObjectPool>(*objToPool, initialPoolSize, maxPoolSize, parentTransform)});
  Log::Info("{} <color=#ffff00>[{}]</color> Created pool success. name: {}", TAG, initialPoolSize, name);
  return true;
}

Object* ObjectPoolingManager::GetObject(std::string_view objName) {
  ObjectPool* pool = Find(objName);
  return pool ? pool->GetObject() : nullptr;
}

void ObjectPoolingManager::ResetAllPooledObjects() {
  for (size_t i = 0; i < objectPools.size(); ++i) objectPools[i].pool->ResetAllPooledObjects();
}

ObjectPool* ObjectPoolingManager::Find(std::string_view name) const {
  const auto entry = std::ranges::find(objectPools, name, &Entry::name);
  return entry == objectPools.end() ? nullptr : entry->pool.get();
}

}  // namespace Quorbit
