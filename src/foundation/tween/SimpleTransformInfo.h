#pragma once

#include "engine/scene/Component.h"

namespace Korvel::Util::SimpleTF {

/// Makes its object a named pose for the transformers.
class SimpleTransformInfo final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<SimpleTransformInfo>& field);

  std::string Key;
};

}  // namespace Korvel::Util::SimpleTF
