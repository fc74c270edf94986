/*
 * Finds who hears a click by climbing from the control to the root. A receiver with a reference to
 * the control wins at once, even over a nearer one without.
 */
#include "engine/ui/Control.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace Engine {

void Control::Describe(Fields<Control>& field) { field("interactable", &Control::_isInteractable); }

ClickReceiver* ClickReceiver::Of(const Control& control) {
  ClickReceiver* nearest = nullptr;
  for (const Object* object = &control.Owner(); object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* receiver = dynamic_cast<ClickReceiver*>(component.get());
      if (receiver && component->RefersTo(control)) return receiver;
      if (!nearest) nearest = receiver;
    }
  }
  return nearest;
}

}  // namespace Engine
