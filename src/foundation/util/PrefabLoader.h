#pragma once

#include <map>
#include <typeindex>

#include "engine/scene/Object.h"

namespace Korvel::Util {

/// Templates by type and number, each loaded on first use from its type's resource-path pattern.
class PrefabLoader {
 public:
  static PrefabLoader& Instance();

  /// In a pattern, `{0}` stands for the template's number.
  void AddResourcePathes(const std::vector<std::type_index>& types, const std::vector<std::string>& pathFormats);

  /// `T` is `Engine::Object` or a component on the template's root.
  template <class T>
  T* GetPrefab(int id) {
    return static_cast<T*>(GetPrefab(typeid(T), id, [](Engine::Object& root) -> Engine::Entity* {
      if constexpr (std::same_as<T, Engine::Object>) {
        return &root;
      } else {
        return root.Get<T>();
      }
    }));
  }

  template <class T>
  void ClearAllPrefabs() {
    _resourceSetSet.erase(typeid(T));
  }

 private:
  Engine::Entity* GetPrefab(const std::type_info& type, int id, Engine::Entity* (*partOf)(Engine::Object&));

  std::map<std::type_index, std::string> _resourcePathSet;
  std::map<std::type_index, std::map<int, Engine::AnyRef>> _resourceSetSet;
};

}  // namespace Korvel::Util
