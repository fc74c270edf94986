/*
 * Keeps the program-wide tables through which content finds its types: one catalogue of
 * components, one of assets, and a map from file extension to loader. The Add functions fill them,
 * and the Find functions hand out pointers into them or null. Those pointers stay good as more is
 * registered, because a map does not move its entries and nothing here removes one.
 */
#include "engine/resources/Registry.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

template <class Type>
class Catalogue {
 public:
  // The type is looked up before the name, so adding a known type under a second name changes
  // nothing and the first name stays.
  void Add(Type type) {
    if (Find(*type.id)) return;
    if (Find(type.name)) Log::Fatal(fmt::format("two types are registered as '{}'", type.name));
    _byName.emplace(type.name, type);
  }

  const Type* Find(std::string_view name) const {
    const auto entry = _byName.find(name);
    return entry == _byName.end() ? nullptr : &entry->second;
  }

  // The map is sorted by name only, so this walks it. Ids are compared by value, since one type
  // may have several `type_info` objects.
  const Type* Find(const std::type_info& id) const {
    for (const auto& [name, type] : _byName) {
      if (*type.id == id) return &type;
    }
    return nullptr;
  }

 private:
  std::map<std::string, Type, std::less<>> _byName;
};

Catalogue<ComponentType> components;
Catalogue<AssetType> assets;
std::map<std::string, Registry::FileLoader, std::less<>> fileTypes;

}  // namespace

void Registry::Add(ComponentType type) { components.Add(std::move(type)); }
void Registry::Add(AssetType type) { assets.Add(std::move(type)); }
// The first loader for an extension stays, which lets `Resources::Open` add ".json" each time it
// runs.
void Registry::AddFileType(std::string_view extension, FileLoader loader) { fileTypes.emplace(extension, loader); }

const ComponentType* Registry::FindComponent(std::string_view name) { return components.Find(name); }
const ComponentType* Registry::FindComponent(const std::type_info& id) { return components.Find(id); }
const AssetType* Registry::FindAsset(std::string_view name) { return assets.Find(name); }
const AssetType* Registry::FindAsset(const std::type_info& id) { return assets.Find(id); }

Registry::FileLoader Registry::FindFileType(std::string_view extension) {
  const auto entry = fileTypes.find(extension);
  return entry == fileTypes.end() ? nullptr : entry->second;
}

const ComponentType& Object::RegisteredType(const std::type_info& id) {
  const ComponentType* type = Registry::FindComponent(id);
  if (!type) Log::Fatal(fmt::format("the component {} is not registered", FullTypeName(id)));
  return *type;
}

}  // namespace Engine
