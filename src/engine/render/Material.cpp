/*
 * Keeps the look of a surface or sky and opens it to access by name. Names are looked up among the
 * fields that `Describe` registers, so a property must be registered there to be found. Numbers
 * can also live in `values`, which is searched before the fields.
 */
#include "engine/render/Material.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// The described field of that name and type, or null.
template <class V>
V* FindProperty(const Material& material, std::string_view name) {
  const RecordType::Field* field = RecordTypeOf<Material>().FindField(name);
  // The type must match exactly, which makes the cast below valid. Asking for "_Color" as a float
  // therefore finds nothing.
  if (!field || field->type != &ValueTypeOf<V>()) return nullptr;
  return static_cast<V*>(field->locate(const_cast<Material*>(&material)));
}

}  // namespace

void Material::Describe(Fields<Material>& field) {
  ENGINE_FIELDS(field, blend, isLit, isFogged, order, mapping, tiling, offset, scroll, values);
  field("_Color", &Material::color);
  field("_MainTex", &Material::texture);
  field("_Cover", &Material::cover);
  field("_Grayscale", &Material::grayscale);
  field("_Gloss", &Material::gloss);
  field("_Rim", &Material::rim);
  field("_SkyColor", &Material::skyColor);
  field("_HorizonColor", &Material::horizonColor);
  field("_GroundColor", &Material::groundColor);
  field("_Exponent1", &Material::skyExponent);
  field("_Exponent2", &Material::groundExponent);
}

const std::shared_ptr<Material>& Material::Default() {
  // One instance is shared by all who ask, so a change to it shows everywhere; take a `Copy`
  // first.
  static const auto material = std::make_shared<Material>();
  return material;
}

bool Material::HasProperty(std::string_view name) const {
  return RecordTypeOf<Material>().FindField(name) || values.contains(name);
}

Color Material::GetColor(std::string_view name) const {
  const Color* property = FindProperty<Color>(*this, name);
  return property ? *property : Color::Clear();
}

void Material::SetColor(std::string_view name, Color value) {
  if (Color* property = FindProperty<Color>(*this, name)) *property = value;
}

float Material::GetFloat(std::string_view name) const {
  if (const auto extra = values.find(name); extra != values.end()) return extra->second;
  const float* property = FindProperty<float>(*this, name);
  return property ? *property : 0;
}

void Material::SetFloat(std::string_view name, float value) {
  // Only an entry that is already there is changed; an unknown name adds none. A name found in
  // both places is written in both.
  if (const auto extra = values.find(name); extra != values.end()) extra->second = value;
  if (float* property = FindProperty<float>(*this, name)) *property = value;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const auto* property = FindProperty<std::shared_ptr<Texture>>(*this, name);
  return property ? *property : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
  if (auto* property = FindProperty<std::shared_ptr<Texture>>(*this, name)) *property = std::move(value);
}

// Whole repeats are dropped in double precision, so scrolling stays smooth however long the game
// runs. At 0.25 repeats a second, 10 seconds make 2.5, of which 0.5 is added.
Vec2 Material::OffsetNow() const { return offset + Vec2(glm::fract(glm::dvec2(scroll) * Time::Now())); }

Color Material::SkyAt(float height) const {
  const float exponent = height > 0 ? skyExponent : groundExponent;
  // The power is the horizon's share: all of it at height 0, and 0.5^4 = 0.0625 at height 0.5 with
  // exponent 4. The clamp keeps the base from going negative when a height slightly exceeds 1.
  return Lerp(height > 0 ? skyColor : groundColor, horizonColor, std::pow(Clamp01(1 - std::abs(height)), exponent));
}

}  // namespace Engine
