#include "lobby/MoveTutorial.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"

namespace Quorbit::Lobby::UI {

void MoveTutorial::Describe(Engine::Fields<MoveTutorial>& field) {
  ENGINE_FIELDS(field, GO_Self, RTF_Self, AMT_tutorial);
}

}  // namespace Quorbit::Lobby::UI
