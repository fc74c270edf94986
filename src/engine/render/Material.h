#pragma once

#include <map>

#include "engine/core/Asset.h"
#include "engine/render/Batch.h"

namespace Engine {

template <class T>
class Fields;

/// How a surface, or the sky, looks. Code and content know the properties by the names given beside them.
class Material final : public Asset {
 public:
  /// How a texture is laid on a model: flat along the axis that a face is most turned to.
  enum class Mapping {
    Model,  ///< It moves with the model, centred on its origin.
    World,  ///< It stands still in the world, so that neighbouring boards continue each other.
  };

  static void Describe(Fields<Material>& field);
  /// Lit, white and opaque.
  static const std::shared_ptr<Material>& Default();

  /// A copy under the same name, which can be changed without touching the users of this one.
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  bool HasProperty(std::string_view name) const;
  /// A property that the material does not have reads as clear, 0 or null, and writing it does nothing.
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> value);

  /// `offset`, with the scrolling so far.
  Vec2 OffsetNow() const;
  /// As a sky: its colour in a direction whose y is `height`.
  Color SkyAt(float height) const;

  Blend blend = Blend::Opaque;
  bool isLit = true;
  bool isFogged = true;
  int order = 0;  ///< Among what is see-through, a lower order is drawn first.

  Color color;                       ///< "_Color": of the pieces in `tint`. Its alpha counts for all pieces.
  std::shared_ptr<Texture> texture;  ///< "_MainTex": multiplies "_Color".
  Color cover = Color::Clear();      ///< "_Cover": replaces every colour, as far as its alpha says.
  float grayscale = 0;               ///< "_Grayscale"
  float gloss = 0.3f;                ///< "_Gloss": the strength of the highlight.
  float rim = 0.45f;                 ///< "_Rim": the strength of the light along the outline.

  Mapping mapping = Mapping::Model;
  Vec2 tiling{1};  ///< Repeats of the texture in one unit.
  Vec2 offset{0};
  Vec2 scroll{0};  ///< Repeats a second.

  Color skyColor = Color::FromRgb(0x3F9BFF);      ///< "_SkyColor": straight up.
  Color horizonColor = Color::FromRgb(0xD5F0FF);  ///< "_HorizonColor"
  Color groundColor = Color::FromRgb(0x8FC6F2);   ///< "_GroundColor": straight down.
  float skyExponent = 4;                          ///< "_Exponent1": the higher, the thinner the horizon above.
  float groundExponent = 4;                       ///< "_Exponent2": the same below.

  /// Further numbers, which only the game's code reads.
  std::map<std::string, float, std::less<>> values;
};

}  // namespace Engine
