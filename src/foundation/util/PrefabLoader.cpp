#include "foundation/util/PrefabLoader.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/resources/Resources.h"
#include "foundation/util/Texts.h"

using namespace Engine;

namespace Korvel::Util {

PrefabLoader& PrefabLoader::Instance() {
  static PrefabLoader instance;
  return instance;
}

void PrefabLoader::AddResourcePathes(const std::vector<std::type_index>& types,
                                     const std::vector<std::string>& pathFormats) {
  if (types.empty() || types.size() != pathFormats.size()) {
    return Log::Error("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
  }
  for (size_t i = 0; i < types.size(); ++i) _resourcePathSet[types[i]] = pathFormats[i];
}

Entity* PrefabLoader::GetPrefab(const std::type_info& type, int id, Entity* (*partOf)(Object&)) {
  auto& loaded = _resourceSetSet[type];
  if (const auto known = loaded.find(id); known != loaded.end() && known->second) return known->second.Target();

  const auto pattern = _resourcePathSet.find(type);
  if (pattern == _resourcePathSet.end()) {
    Log::Error("[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: {}",
               TypeName(type));
    return nullptr;
  }
  const std::string path = ReplaceAll(pattern->second, "{0}", std::to_string(id));
  Object* root = Resources::Template(path);
  Entity* prefab = root ? partOf(*root) : nullptr;
  if (!prefab) {
    Log::Error("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: {},  path: {}", TypeName(type), path);
    return nullptr;
  }
  loaded[id] = prefab;
  return prefab;
}

}  // namespace Korvel::Util
