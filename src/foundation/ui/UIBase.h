#pragma once

#include "engine/ui/Control.h"

namespace Korvel::UIv2 {

/// Marks a class whose widget fields are filled from content.
class IAssignable {
 protected:
  ~IAssignable() = default;
};

/// Has `OnButtonEvent` and `OnToggleEvent`, which do nothing until they are overridden.
using IClickEventable = Engine::ClickReceiver;

/// The base of every view holder. A holder (`ResultView_Base`) only lists the view's widgets, in fields that bind by
/// name; the view (`ResultView`) derives from it, and in `OnButtonEvent` compares the button with its `BTN_` fields.
class UIBase : public Engine::Component, public IAssignable, public IClickEventable {};

}  // namespace Korvel::UIv2
