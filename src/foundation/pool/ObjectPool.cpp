#include "foundation/pool/ObjectPool.h"

#include "engine/core/Log.h"

using namespace Engine;

namespace Quorbit {

ObjectPool::ObjectPool(Object& obj, int initialPoolSize, int maxPoolSize, Object* parentTransform)
    : parentTransform(parentTransform), pooledObj(obj), maxPoolSize(maxPoolSize) {
  for (int i = 0; i < initialPoolSize; ++i) AddCopy().SetActive(false);
}

Object* ObjectPool::GetObject() {
  for (size_t i = 0, count = pooledObjects.size(); i < count; ++i) {
    Object* copy = pooledObjects[i];
    if (!copy) {
      Log::Error("[ObjectPool.GetObject] null 오브젝트 발견. 풀: {},  index: {}", Name(), i);
    } else if (!copy->IsActiveSelf()) {
      copy->SetActive(true);
      return copy;
    }
  }
  if (maxPoolSize != 0 && maxPoolSize <= std::ssize(pooledObjects)) {
    Log::Error("maxPoolSize({}) <= pooledObjects.Count({})", maxPoolSize, pooledObjects.size());
    return nullptr;
  }
  return pooledObj ? &AddCopy() : nullptr;
}

void ObjectPool::ResetAllPooledObjects() {
  for (size_t i = 0; i < pooledObjects.size(); ++i) {
    Object* copy = pooledObjects[i];
    if (!copy) {
      Log::Error("[ObjectPool.ResetAllPooledObjects] 풀 리셋 중 null 오브젝트 발견. 풀: {},  index: {}", Name(), i);
      continue;
    }
    // Deactivated first, or a copy that comes from under an inactive object would wake up on the way.
    copy->SetActive(false);
    if (copy->Parent() != parentTransform) copy->SetParent(parentTransform);
  }
}

Object& ObjectPool::AddCopy() {
  Pose atWorldOrigin{.scale = pooledObj->LocalScale()};
  if (parentTransform) {
    atWorldOrigin.position = parentTransform->ToLocal(Vec3(0));
    atWorldOrigin.rotation = glm::inverse(parentTransform->Rotation());
  }
  Object& copy = pooledObj->Instantiate(parentTransform, atWorldOrigin);
  pooledObjects.emplace_back(copy);
  return copy;
}

std::string_view ObjectPool::Name() const { return pooledObj ? std::string_view(pooledObj->Name()) : "unknown pool"; }

}  // namespace Quorbit
