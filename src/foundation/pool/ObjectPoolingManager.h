#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/pool/ObjectPool.h"

namespace Quorbit {

/// The process's object pools, each named after its template.
class ObjectPoolingManager {
 public:
  static ObjectPoolingManager& Instance();

  /// False without a template, or when it has a pool already. A `maxPoolSize` of 0 means no limit.
  bool CreatePool(Engine::Object* objToPool, int initialPoolSize, int maxPoolSize, Engine::Object* parentTransform);
  bool CheckPoolExists(std::string_view name) const { return Find(name) != nullptr; }
  /// A free or new copy, active. Null when there is no such pool.
  Engine::Object* GetObject(std::string_view objName);
  /// Takes every copy of every pool back.
  void ResetAllPooledObjects();
  /// Forgets the pools; their copies stay where they are.
  void ReleasePool() { objectPools.clear(); }

 private:
  struct Entry {
    std::string name;
    std::unique_ptr<ObjectPool> pool;  // Boxed: a copy that wakes up may create another pool.
  };

  ObjectPoolingManager() = default;
  ObjectPool* Find(std::string_view name) const;

  std::vector<Entry> objectPools;  // In the order they were created.
};

}  // namespace Quorbit
