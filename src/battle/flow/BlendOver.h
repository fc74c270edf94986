#pragma once

#include "engine/scene/Routine.h"

namespace Quorbit {

/// Calls `show(fraction)` each frame while `duration` passes on `clock`, then once more with exactly 1.
Engine::Routine BlendOver(float duration, float (*clock)(), auto show) {
  for (float elapsed = 0; elapsed < duration;) {
    show(elapsed / duration);
    elapsed += clock();
    co_await Engine::NextFrame();
  }
  show(1.0f);
}

}  // namespace Quorbit
