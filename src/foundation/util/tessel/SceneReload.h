#pragma once

#include "engine/resources/Scenes.h"

namespace Quorbit::tesselExtension {

/// Loads a scene by way of the empty one, so that the old scene and unused assets are gone before the new is made. Time
/// stands still while `name` loads, and then runs at scale 1. Gives the first of the two loads; null for an empty name.
std::shared_ptr<Engine::SceneLoad> LoadSceneAsync(std::string name);

}  // namespace Quorbit::tesselExtension
