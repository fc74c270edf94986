#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

class Object;

/// A scene load that has been asked for.
struct SceneLoad {
  std::string scene;
  bool isDone = false;
  /// Raised once the scene's objects are created and enabled, before their first frame.
  Event<> completed;
};

/// A scene is the template "Scenes/<name>"; loading it replaces every top-level object that is not kept by copies of
/// the template's children. Loads happen at the end of a frame, one a frame, in the order they were asked for.
namespace Scenes {

/// At the end of this frame. An unknown scene is logged and gives null.
std::shared_ptr<SceneLoad> Load(std::string_view name);
/// By its place in the `scenes` of the resource "Engine".
std::shared_ptr<SceneLoad> Load(int index);
/// Reads the scene's files at the end of this frame, and switches to it at the end of the next.
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
std::shared_ptr<SceneLoad> LoadInBackground(int index);

/// Reads the scene's files now, so that a load of it later need not.
const Object* Read(int index);

bool Exists(std::string_view name);
/// Empty before the first load.
const std::string& Current();

/// For the frame loop: advances the oldest load. True when it did any work.
bool RunLoads();
/// For the host: drops the pending loads and destroys every object.
void Close();

}  // namespace Scenes
}  // namespace Engine
