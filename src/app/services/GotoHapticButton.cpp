/*
 * Binds the press handler by name and, on the first frame, switches the owning object on or off to
 * match the developer build setting.
 */
#include "app/services/GotoHapticButton.h"

#include "app/startup/BuildSetting.h"
#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace Quorbit::Ingame::UI {

void GotoHapticButton_::Describe(Engine::Fields<GotoHapticButton_>& field) {
  field.Action("TryGotoHapticScene", &GotoHapticButton_::TryGotoHapticScene);
}

void GotoHapticButton_::OnFirstFrame() { Owner().SetActive(Korvel::BuildTools::BuildSetting::IS_DEV()); }

}  // namespace Quorbit::Ingame::UI
