/*
 * Registers the steering tutorial's animator as a field, on top of those of SubPanel.
 */
#include "lobby/MoveTutorial.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"

namespace Quorbit::Lobby::UI {

void MoveTutorial::Describe(Engine::Fields<MoveTutorial>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, AMT_tutorial);
}

}  // namespace Quorbit::Lobby::UI
