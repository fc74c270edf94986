/*
 * Keeps the scene-wide sky material and a stack of enabled lights, and turns a fog's gradients
 * into the two banks that are drawn. Sky and Light put themselves in force through OnEnable, while
 * readers ask Active.
 */
#include "engine/render/Atmosphere.h"

#include "engine/core/Fields.h"
#include "engine/render/Material.h"

namespace Engine {
namespace {

std::shared_ptr<Material> activeSky;
std::vector<const Light*> lights;

Fog::Bank BankOf(const Gradient& gradient, float intensity) {
  // Intensity scales only the alpha at the thick end, and the clamp holds it at full density:
  // alpha 0.5 with intensity 3 gives 1, not 1.5.
  const Color thick = gradient.Evaluate(1);
  return {gradient.Evaluate(0), thick.WithAlpha(Clamp01(thick.a * intensity))};
}

}  // namespace

void Sky::Describe(Fields<Sky>& field) { field("material", &Sky::_material); }

const std::shared_ptr<Material>& Sky::Active() {
  if (!activeSky) activeSky = std::make_shared<Material>();
  return activeSky;
}

void Sky::SetActive(std::shared_ptr<Material> material) { activeSky = std::move(material); }

void Sky::OnEnable() { SetActive(_material); }

void Fog::Describe(Fields<Fog>& field) {
  ENGINE_FIELDS(field, distanceGradient, heightGradient, distanceIntensity, heightIntensity, distanceStart, distanceEnd,
                heightStart, heightEnd);
}

void Fog::Apply() {
  _distanceBank = BankOf(distanceGradient, distanceIntensity);
  _heightBank = BankOf(heightGradient, heightIntensity);
}

void Light::Describe(Fields<Light>& field) { ENGINE_FIELDS(field, direction, color, shade, rim); }

Lighting Light::Active() { return lights.empty() ? Lighting() : Lighting(*lights.back()); }
void Light::OnEnable() { lights.push_back(this); }
// Erased wherever it stands in the stack, so disabling an earlier light leaves the latest one in
// force.
void Light::OnDisable() { std::erase(lights, this); }

}  // namespace Engine
