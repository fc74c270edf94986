#pragma once

#include "engine/scene/Component.h"

namespace Quorbit::ArcadeIdle {

class AI_Foothold;

/// The way on to the next town. It is closed, and says so.
class Bridge final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<Bridge>& field);

  void Init();

 private:
  Engine::Ref<AI_Foothold> _foothold;
};

}  // namespace Quorbit::ArcadeIdle
