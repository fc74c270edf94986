#pragma once

#include "engine/render/Shaders.h"

namespace Engine {

class Batch;
class Fog;
class Material;
struct Lighting;
struct View;

/// A view's matrix, light and fog as the programs take them. `fog` may be null.
Shaders::ViewValues ViewValuesOf(const View& view, const Lighting& lighting, const Fog* fog, const Material& sky);

/// Adds the sky, in clip space. It is fogged as a floor at the bottom of the fog would be, so that what sinks into the
/// fog or the distance leaves no outline.
void AddSky(Batch& batch, const View& view, const Fog* fog, const Material& sky);

}  // namespace Engine
