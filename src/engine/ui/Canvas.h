#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

/// The root of a tree of widgets, which are drawn parents first and then in order. Disabling it hides them.
class Canvas final : public Component {
 public:
  enum class Space { Screen, World };

  static void Describe(Fields<Canvas>& field);

  /// Higher is in front; of equals, the one enabled last. A canvas inside another is drawn in its place there, unless
  /// it has a sort order.
  int SortOrder() const { return _sortOrder.value_or(0); }
  void SetSortOrder(std::optional<int> order) { _sortOrder = order; }
  /// Whether it is drawn by itself, and not as a part of a canvas above it.
  bool IsLayer() const;

  /// A canvas in the world is seen by the cameras that show its object's layer. Scale it down: 0.01 makes 100 UI units
  /// one unit of the world.
  bool IsInWorld() const { return _space == Space::World; }
  bool FacesCamera() const { return _facesCamera; }
  /// In the world: nothing hides it.
  bool IsOnTop() const { return _isOnTop; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Space _space = Space::Screen;
  std::optional<int> _sortOrder;
  bool _facesCamera = false;
  bool _isOnTop = false;
};

/// Fades or locks everything on and below its object.
class CanvasGroup final : public Component {
 public:
  static void Describe(Fields<CanvasGroup>& field);

  float alpha = 1;
  /// When off, its controls still stop the pointer but do not answer it.
  bool interactable = true;
  /// When off, the pointer goes through.
  bool blocksPointer = true;
};

/// Cuts what is on and below its object to its rectangle, for the eye and for the pointer.
class Mask final : public Component {};

}  // namespace Engine
