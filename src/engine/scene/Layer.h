#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

class Node;

/// One of up to 32 groups of objects, for cameras and physics. Their names are in the resource "Engine".
struct Layer {
  static constexpr int COUNT = 32;

  int index = 0;

  static void DefineNames(const Node& names);
  static std::optional<Layer> Find(std::string_view name);
  /// Logs an error and gives layer 0 for an unknown name.
  static Layer Named(std::string_view name);
  std::string_view Name() const;

  bool operator==(const Layer&) const = default;
  void Read(const Node& node);
  Node Write() const;
};

/// A set of layers. In content: a name, a list of names, or `all`.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }
  static LayerMask Named(std::string_view name) { return Of(Layer::Named(name)); }
  constexpr bool Has(Layer layer) const { return bits & Of(layer).bits; }

  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;
  void Read(const Node& node);
  Node Write() const;
};

}  // namespace Engine
