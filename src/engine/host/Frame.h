#pragma once

namespace Engine {

/// Registers the engine's own components and assets.
void RegisterEngine();

/// Runs one frame, `realSeconds` after the last. True when it worked on a scene load.
bool RunFrame(double realSeconds);

}  // namespace Engine
