#pragma once

namespace Engine {

/// Registers the engine's own components and assets.
void RegisterEngine();

/// Runs one frame, `realSeconds` after the last.
void RunFrame(double realSeconds);

}  // namespace Engine
