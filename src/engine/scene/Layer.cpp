/*
 * Maps layer names to indexes through one table of 32 slots, and converts layers and masks to and
 * from content. `DefineNames` fills the table, so it has to run before names are looked up.
 * Reading a layer or a mask goes through `Find`, and an unknown name fails the node.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace Engine {
namespace {

std::array<std::string, Layer::COUNT> layerNames;

}  // namespace

void Layer::DefineNames(const Node& names) {
  if (names.Elements().size() > layerNames.size()) names.Fail("too many layers");
  for (size_t i = 0; i < layerNames.size(); ++i) layerNames[i] = names[i].Text();
}

std::optional<Layer> Layer::Find(std::string_view name) {
  const auto named = std::ranges::find(layerNames, name);
  // An empty name would otherwise match the first unnamed slot.
  if (name.empty() || named == layerNames.end()) return std::nullopt;
  return Layer{static_cast<int>(named - layerNames.begin())};
}

Layer Layer::Named(std::string_view name) {
  const auto layer = Find(name);
  if (!layer) Log::Error("[Layer.Named] unknown layer '{}'", name);
  return layer.value_or(Layer{});
}

std::string_view Layer::Name() const { return layerNames[index]; }

void Layer::Read(const Node& node) {
  const auto layer = Find(node.Text());
  if (!layer) node.Fail(fmt::format("unknown layer '{}'", node.Text()));
  *this = *layer;
}

Node Layer::Write() const { return Name(); }

void LayerMask::Read(const Node& node) {
  *this = node.ToText() == "all" ? All() : LayerMask();
  // Nonzero here only after `all`. Otherwise the names are gathered: layers 0 and 3 give 1 | 8 =
  // 9.
  if (bits != 0) return;
  for (const Node& name : node.IsText() ? Node::List({node}) : node) {
    Layer layer;
    layer.Read(name);
    *this = *this | Of(layer);
  }
}

Node LayerMask::Write() const {
  Node names = Node::List();
  for (Layer layer; layer.index < Layer::COUNT; ++layer.index) {
    // Bits of unnamed layers have no text form and are left out.
    if (Has(layer) && !layer.Name().empty()) names.Add(layer.Write());
  }
  return names;
}

}  // namespace Engine
