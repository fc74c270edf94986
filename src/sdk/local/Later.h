#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Sdk::Local {

/// Carries the stand-ins' pending answers, on an object that outlives scenes.
class Courier final : public Engine::Component {
 public:
  /// Made on first use.
  static Courier& Shared();
};

/// Runs `deliver` so many frames from now, whatever the time scale, the way a service's answer would come in.
void Later(std::function<void()> deliver, int frames = 1);

}  // namespace Sdk::Local
