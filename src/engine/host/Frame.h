#pragma once

namespace Engine {

/// Registers the engine's own components and assets.
void RegisterEngine();

/// Runs one frame, `realSeconds` after the last. True when it worked on a scene load.
bool RunFrame(double realSeconds);

/// For the hosts: draws the scene and the UI into the window, whose context must be current.
void DrawScreen();

}  // namespace Engine
