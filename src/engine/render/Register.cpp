/*
 * Makes the rendering types known to the engine and has files ending in `.png` loaded as `Picture`
 * assets.
 */
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lines.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/Thumbnail.h"
#include "engine/resources/Registry.h"

namespace Engine {

void Graphics::Register() {
  // The namespace is spelled out because inside this method a plain `Register` would find the
  // method itself.
  Engine::Register<Material, Model, RenderTarget, Thumbnail>();
  Engine::Register<Camera, Fog, Light, Sky>();
  Engine::Register<BlobShadow, LineRenderer, ModelRenderer, ParticleEmitter, SpriteRenderer, TrailRenderer>();
  Registry::AddFileType(
      ".png", [](std::string png) -> std::shared_ptr<Asset> { return std::make_shared<Picture>(std::move(png)); });
}

}  // namespace Engine
