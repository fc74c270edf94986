/*
 * Reads and writes the layer pairs and loads the physics settings. A pair named under either layer
 * is stored under both, so a lookup needs only one entry.
 */
#include "engine/physics/Rules.h"

#include "engine/core/Fields.h"
#include "engine/resources/ContentReader.h"
#include "engine/resources/Resources.h"

namespace Engine {

void LayerPairs::Read(const Node& node) {
  for (const Node& member : node.Members()) {
    const std::optional<Layer> layer = Layer::Find(member.Key());
    if (!layer) member.Fail(fmt::format("'{}' is no layer", member.Key()));
    LayerMask partners;
    partners.Read(member);
    // Adds to the mask, because an earlier member may already have mirrored a partner into it.
    _partners[layer->index].bits |= partners.bits;
    for (int index = 0; index < Layer::COUNT; ++index) {
      if (partners.Has({index})) _partners[index].bits |= LayerMask::Of(*layer).bits;
    }
  }
}

Node LayerPairs::Write() const {
  Node map = Node::Map();
  for (int index = 0; index < Layer::COUNT; ++index) {
    // Layers without partners are left out. A pair is written under both its layers, which reads
    // back the same.
    if (_partners[index].bits) map.Set(Layer{index}.Name(), _partners[index].Write());
  }
  return map;
}

void PhysicsRules::Describe(Fields<PhysicsRules>& field) { ENGINE_FIELDS(field, gravity, contacts, blocks); }

PhysicsRules PhysicsRules::Load() {
  PhysicsRules rules;
  ContentReader reader;
  reader.Attempt([&] { RecordTypeOf<PhysicsRules>().Read(&rules, Resources::Settings()["physics"], reader); });
  return rules;
}

}  // namespace Engine
