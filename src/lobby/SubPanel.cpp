/*
 * Lists a panel's own object and rectangle for the engine's field description.
 */
#include "lobby/SubPanel.h"

#include "engine/core/Fields.h"
#include "engine/ui/Rect.h"

namespace Quorbit::Lobby::UI {

void SubPanel::Describe(Engine::Fields<SubPanel>& field) { ENGINE_FIELDS(field, GO_Self, RTF_Self); }

}  // namespace Quorbit::Lobby::UI
