#pragma once

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

/// A registered kind of asset that is written in YAML.
struct AssetType {
  std::string name;
  const std::type_info* id;
  std::shared_ptr<Asset> (*create)();
  const RecordType* description;
};

/// The components and assets that content may name. Each folder has one function that registers its own.
namespace Registry {

/// Makes an asset from a file's bytes; an exception's text is logged with the file's name.
using FileLoader = std::shared_ptr<Asset> (*)(std::string bytes);

/// Registering the same type again does nothing.
void Add(ComponentType type);
void Add(AssetType type);
/// Makes the files that end in `extension` (".png") resources. It must come before `Resources::Open`.
void AddFileType(std::string_view extension, FileLoader loader);

const ComponentType* FindComponent(std::string_view name);
const ComponentType* FindComponent(const std::type_info& id);
const AssetType* FindAsset(std::string_view name);
const AssetType* FindAsset(const std::type_info& id);
FileLoader FindFileType(std::string_view extension);

}  // namespace Registry

/// Registers a component or an asset under a name of its own, for when two classes share theirs.
template <class T>
void RegisterAs(std::string name) {
  if constexpr (std::derived_from<T, Asset>) {
    const auto create = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); };
    Registry::Add(AssetType{std::move(name), &typeid(T), create, &RecordTypeOf<T>()});
  } else {
    // A callback that was not overridden is still a member of `Component`; a private override cannot be named at all.
    using Inherited = void (Component::*)();
    const auto create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    Registry::Add(ComponentType{std::move(name), &typeid(T), create, &RecordTypeOf<T>(),
                                !requires { requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
  }
  , !requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; }
  , !requires { requires std::same_as<decltype(&T::OnAfterUpdate), Inherited>; }
});
}  // namespace Engine
}

/// Registers components and assets under their class names.
template <class... T>
void Register() {
  (RegisterAs<T>(TypeName(typeid(T))), ...);
}

}  // namespace Engine
