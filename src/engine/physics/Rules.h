#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

namespace Engine {

template <class T>
class Fields;

/// Which layers go with which. In content: a map from a layer to its partners, which holds both ways.
class LayerPairs {
 public:
  LayerMask PartnersOf(Layer layer) const { return _partners[layer.index]; }

  void Read(const Node& node);
  Node Write() const;

 private:
  std::array<LayerMask, Layer::COUNT> _partners;
};

/// The `physics` of the resource "Engine".
struct PhysicsRules {
  static void Describe(Fields<PhysicsRules>& field);
  /// Faults are logged.
  static PhysicsRules Load();

  Vec3 gravity{0};
  LayerPairs contacts;
  LayerPairs blocks;
};

}  // namespace Engine
