#pragma once

#include <memory>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Material;

/// Makes its material the sky when it is enabled. That lasts until another is set.
class Sky final : public Component {
 public:
  static void Describe(Fields<Sky>& field);

  /// The material of the sky that cameras show; a plain blue one when no other is set. It is shared.
  static const std::shared_ptr<Material>& Active();
  static void SetActive(std::shared_ptr<Material> material);

  void OnEnable() override;

 private:
  std::shared_ptr<Material> _material;
};

/// Fog for the camera on the same object: one that thickens with distance, and one that lies below a height.
/// Each has its gradient's first colour where it begins and the last where it is thickest, whose alpha is its density.
class Fog final : public Component {
 public:
  /// One of the two fogs, as it is drawn.
  struct Bank {
    Color thin = Color::Clear(), thick = Color::Clear();
  };

  static void Describe(Fields<Fog>& field);

  /// Puts changes of the gradients and intensities into effect. Enabling the fog does so too.
  void Apply();
  const Bank& DistanceBank() const { return _distanceBank; }
  const Bank& HeightBank() const { return _heightBank; }

  void OnEnable() override { Apply(); }
  void OnFieldChanged() override { Apply(); }

  Gradient distanceGradient{Color::FromRgb(0xC4E8FF, 0), Color::FromRgb(0xC4E8FF)};
  Gradient heightGradient{Color::FromRgb(0x9CD2FF, 0), Color::FromRgb(0x9CD2FF)};
  float distanceIntensity = 1, heightIntensity = 1;
  float distanceStart = 45, distanceEnd = 150;  ///< From the camera.
  float heightStart = -3, heightEnd = -32;      ///< World y.

 private:
  Bank _distanceBank, _heightBank;
};

/// How lit surfaces are shaded.
struct Lighting {
  /// Toward the light, for a camera that looks along +z. It turns with the camera, so that every shot is well lit.
  Vec3 direction{-0.45f, 0.8f, -0.45f};
  Color color{1.03f, 1.01f, 0.97f};  ///< Multiplies what faces the light.
  Color shade{0.6f, 0.59f, 0.78f};   ///< Multiplies what faces away.
  Color rim{0.9f, 0.96f, 1};
};

/// Replaces the standard daylight while it is enabled; the one enabled last counts.
class Light final : public Component, public Lighting {
 public:
  static void Describe(Fields<Light>& field);
  static Lighting Active();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
