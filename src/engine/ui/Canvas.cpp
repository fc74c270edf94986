/*
 * Keeps each enabled canvas in the roster of its space and decides which canvases are drawn by
 * themselves.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Fields.h"
#include "engine/ui/Layers.h"

namespace Engine {

void Canvas::Describe(Fields<Canvas>& field) {
  field("space", &Canvas::_space);
  field("sortOrder", &Canvas::_sortOrder);
  field("faceCamera", &Canvas::_facesCamera);
  field("onTop", &Canvas::_isOnTop);
}

bool Canvas::IsLayer() const {
  if (IsInWorld() || !Owner().Parent()) return true;
  const Canvas* outer = Owner().Parent()->GetInParents<Canvas>();
  // This asks whether an order is set, not what it is: even 0 lifts a nested canvas out, unless
  // the outer one is in the world.
  return !outer || (_sortOrder && !outer->IsInWorld());
}

void Canvas::OnEnable() { Layers::In(_space).Add(*this); }
void Canvas::OnDisable() { Layers::In(_space).Remove(*this); }

void CanvasGroup::Describe(Fields<CanvasGroup>& field) { ENGINE_FIELDS(field, alpha, interactable, blocksPointer); }

}  // namespace Engine
