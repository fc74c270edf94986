#pragma once

#include <string>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace Korvel::Util {

/// An easing curve over the times 0 to 1, for a component to look up by its key.
struct NamedCurve {
  static void Describe(Engine::Fields<NamedCurve>& field);

  std::string Key;
  Engine::Curve Curve;
};

}  // namespace Korvel::Util
