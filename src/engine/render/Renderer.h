#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Roster.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawList;
class Material;

/// A component that shows something in the world while it is enabled.
class Renderer : public Component {
 public:
  static void Describe(Fields<Renderer>& field);
  static Roster<Renderer>& All();

  /// The material it is drawn with, which others may share; never null.
  const std::shared_ptr<Material>& SharedMaterial() const;
  void SetMaterial(std::shared_ptr<Material> material);
  /// The same, first replaced by a copy that only this renderer uses.
  Material& OwnMaterial();

  /// Holds all that it shows, in world space.
  virtual Sphere Bounds() const = 0;
  /// Called for each view that sees its bounds.
  virtual void Draw(DrawList& list) const = 0;

  void OnEnable() override { All().Add(*this); }
  void OnDisable() override { All().Remove(*this); }

  Color color;  ///< Multiplies everything it shows.

 private:
  std::shared_ptr<Material> _material;
  bool _ownsMaterial = false;
};

}  // namespace Engine
