#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/scene/Object.h"

namespace Engine {

/// A ".json" resource, as it stands in its file.
struct TextAsset final : Asset {
  std::string text;
};

/// Everything under the content folders, by resource path: a file's place in its folder, without the extension.
///
/// A resource is read on first use and kept. Asking for one that is missing, or is of another kind, gives null without
/// a word; a faulty one is logged with file and line, and is loaded as far as it goes.
namespace Resources {

/// Takes stock of the folders, forgetting all that was loaded before; of two files with one path the earlier folder's
/// wins. Then applies "Palette" and the layers of "Engine".
void Open(const std::vector<std::string>& folders);
/// Lets go of every template and asset.
void Close();
/// The folders that ship with the running program: its sources, and the pictures and sounds built from them.
std::vector<std::string> ShippedFolders();
/// Adds a resource from memory, in place of any file with that path.
void Define(std::string_view path, std::string text, std::string_view extension = ".yaml");

bool Exists(std::string_view path);
/// The paths that begin with `prefix`, sorted.
std::vector<std::string> List(std::string_view prefix = {});
/// The engine's own settings: the document "Engine".
const Node& Settings();

std::shared_ptr<Asset> LoadAsset(std::string_view path);
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::dynamic_pointer_cast<T>(LoadAsset(path));
}

/// The root of a template, to `Instantiate`. It is shared: leave it unchanged.
Object* Template(std::string_view path);
/// The `T` on a template's root.
template <class T>
T* Template(std::string_view path) {
  Object* root = Template(path);
  return root ? root->Get<T>() : nullptr;
}

/// Lets go of the assets that nobody holds and nobody has asked for since the last call, so what every scene needs is
/// not read again for each. Templates stay, and with them the assets that they name. Files read ahead for the first
/// scenes and not asked for by now are let go too, and no more are read ahead.
void ReleaseUnusedAssets();

/// Warms up the assets read so far that are not yet (see `Asset::WarmUp`), one after another until about
/// `milliseconds` have passed. True once there are none left.
bool WarmUpLoaded(double milliseconds);

/// Loads every resource and copies every template, so that each fault is logged.
void LoadAll();

}  // namespace Resources
}  // namespace Engine
