/*
 * Keeps the list of enabled renderers and settles which material each is drawn with: its own, a
 * shared one or the default.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Fields.h"
#include "engine/render/Material.h"

namespace Engine {

void Renderer::Describe(Fields<Renderer>& field) {
  field("material", &Renderer::_material);
  field("color", &Renderer::color);
}

Roster<Renderer>& Renderer::All() {
  static Roster<Renderer> renderers;
  return renderers;
}

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
  return _material ? _material : Material::Default();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  _material = std::move(material);
  // The new material may be in use elsewhere, so the next `OwnMaterial` has to copy it before
  // handing it out.
  _ownsMaterial = false;
}

Material& Renderer::OwnMaterial() {
  // A copy of this renderer shares even an own material.
  if (!_ownsMaterial || _material.use_count() > 1) _material = SharedMaterial()->Copy();
  _ownsMaterial = true;
  return *_material;
}

}  // namespace Engine
