/*
 * Resolves the names in content files to objects and assets, and builds assets from their nodes.
 * An asset node may name its kind and a base to copy from; its own members are then read over that
 * copy. ReadAsset and FindAsset call each other, so bases and nested assets can themselves be
 * written in place.
 */
#include "engine/resources/ContentReader.h"

#include "engine/core/Log.h"
#include "engine/resources/Registry.h"
#include "engine/resources/Resources.h"

namespace Engine {

Entity* AcceptedPart(Object& object, Reader::Accepts accepts) {
  if (accepts(object)) return &object;
  for (const auto& component : object.Components()) {
    if (accepts(*component)) return component.get();
  }
  return nullptr;
}

void ContentReader::Report(const ContentError& error) { Log::Error("{}", error.what()); }

Object* ContentReader::FindObject(const std::string& name) const {
  if (name.starts_with('/')) return Resources::Template(name.substr(1));
  if (name == ".") return _holder;
  if (name == "..") return _holder ? _holder->Parent() : nullptr;
  // Searches outward from the holder, trying what is below each scope before the scope itself, so
  // the nearest match wins. Without a holder nothing is found.
  for (Object* scope = _holder; scope; scope = scope->Parent()) {
    if (Object* found = scope->FindDescendant(name)) return found;
    if (scope->Name() == name) return scope;
  }
  return nullptr;
}

Entity* ContentReader::FindEntity(const Node& name, const std::type_info& type, Accepts accepts) {
  Object* object = FindObject(name.Text());
  // Fail has to leave the function, as the object is dereferenced right after.
  if (!object) name.Fail(fmt::format("no object '{}'", name.Text()));
  Entity* entity = AcceptedPart(*object, accepts);
  if (!entity) name.Fail(fmt::format("'{}' has no {}", name.Text(), TypeName(type)));
  return entity;
}

std::shared_ptr<Asset> ContentReader::FindAsset(const Node& source, const std::type_info& type) {
  if (source.IsMap()) return ReadAsset(source, &type, {});
  auto asset = Resources::LoadAsset(source.Text());
  if (!asset) source.Fail(fmt::format("no {} '{}'", TypeName(type), source.Text()));
  return asset;
}

std::shared_ptr<Asset> ContentReader::ReadAsset(const Node& source, const std::type_info* expected, std::string path) {
  const Node* kind = source.Find("asset");
  // `expected` may be null only when the node names its kind under "asset".
  const AssetType* type = kind ? Registry::FindAsset(kind->Text()) : Registry::FindAsset(*expected);
  if (!type) source.Fail(fmt::format("unknown kind of asset '{}'", kind ? kind->Text() : TypeName(*expected)));

  auto asset = type->create();
  asset->SetPath(std::move(path));
  void* record = dynamic_cast<void*>(asset.get());
  if (const Node* from = source.Find("from")) {
    const auto base = FindAsset(*from, *type->id);
    // Copy gets two untyped pointers, so both must be of exactly the same type; a derived class is
    // refused as well.
    if (const Asset& loaded = *base; typeid(loaded) != *type->id) from->Fail(fmt::format("it is no {}", type->name));
    type->description->Copy(record, dynamic_cast<void*>(base.get()));
  }

  ContentReader reader;  // An asset is shared, so it cannot point at the objects around its first user.
  for (const Node& member : source) {
    if (member.Key() == "asset" || member.Key() == "from") continue;
    Attempt([&] { type->description->ReadMember(record, member, reader); });
  }
  try {
    // Runs once all members are in place, so it can check them together. An error is logged and
    // the asset is still returned, so OnLoaded should leave it usable before throwing.
    asset->OnLoaded();
  } catch (const ContentError& error) {
    Report(error);
  } catch (const std::exception& error) {
    Log::Error("{}: {}", source.Where(), error.what());
  }
  return asset;
}

}  // namespace Engine
