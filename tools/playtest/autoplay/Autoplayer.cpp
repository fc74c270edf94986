#include "playtest/autoplay/Autoplayer.h"

#include "engine/scene/Object.h"
#include "engine/ui/Control.h"

namespace Playtest {
namespace {

constexpr double REACTION_TIME = 0.2;

}  // namespace

bool Autoplayer::TryTap(std::string_view name) {
  const auto widget = FindWidget(name);
  const auto* control = widget ? widget->object->Get<Engine::Control>() : nullptr;
  if (!control || !control->IsInteractable() || !widget->IsReachable()) return false;
  driver.TapAt(widget->Center());
  driver.Wait(REACTION_TIME);
  return true;
}

bool Autoplayer::CloseOptions() {
  // The list lies over a backdrop that closes it, and the backdrop over the whole screen.
  const auto backdrop = FindWidget("TDD_Language/List/Backdrop");
  if (!backdrop) return TryTap("OptionsView/Window/RTF_contents/BTN_Close");
  driver.TapAt(backdrop->corner + backdrop->size * Engine::Vec2(0.5f, 0.02f));
  driver.Wait(REACTION_TIME);
  return true;
}

}  // namespace Playtest
