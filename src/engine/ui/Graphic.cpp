/*
 * Describes the colour and the pointer blocking that graphics have in common.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"

namespace Engine {

void Graphic::Describe(Fields<Graphic>& field) {
  field("color", &Graphic::_color);
  field("blocks", &Graphic::_blocksPointer);
}

}  // namespace Engine
