#pragma once

#include "engine/scene/Object.h"

namespace Quorbit {

/// Hides an effect and shows it again, which starts it anew. It may be absent.
inline void Replay(Engine::Object* effect) {
  Engine::Show(effect, false);
  Engine::Show(effect, true);
}

}  // namespace Quorbit
