#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace Quorbit {

/// Copies of one template that are used again and again. A copy is free while it is inactive, so a user gives one back
/// by deactivating it.
class ObjectPool {
 public:
  /// A `maxPoolSize` of 0 means no limit.
  ObjectPool(Engine::Object& obj, int initialPoolSize, int maxPoolSize, Engine::Object* parentTransform);

  /// The first free copy, activated, or else a new one. Null, with an error line, when the pool may not grow.
  Engine::Object* GetObject();
  /// Deactivates every copy and puts it back under the pool's parent.
  void ResetAllPooledObjects();

 private:
  Engine::Object& AddCopy();
  std::string_view Name() const;

  std::vector<Engine::Ref<Engine::Object>> pooledObjects;
  Engine::Ref<Engine::Object> parentTransform;
  Engine::Ref<Engine::Object> pooledObj;
  int maxPoolSize;
};

}  // namespace Quorbit
