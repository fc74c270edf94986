#pragma once

#include <string_view>

namespace Korvel::Util::SceneUtil {

/// Loads a scene, by name or index, without the objects that were kept across loads; only the `App` stays.
void LoadSceneCompletely(std::string_view name);
void LoadSceneCompletely(int idx);

/// Deactivates every active object, and leaves it to the next scene load to destroy.
void CancelDontDestroyObject();

}  // namespace Korvel::Util::SceneUtil
