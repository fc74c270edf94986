#pragma once

#include "engine/scene/Object.h"

namespace Quorbit::ArcadeIdle {

class AI_Foothold;

/// The way into the town. It stops the character's run, turns its level into gold, and shuts behind it.
class EnterGate final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<EnterGate>& field);

  void Init();
  void EnterProc();
  void StayProc();
  void ExitProc() { Show(_enterWall, true); }

 private:
  Engine::Routine Co_CatchRunner();
  Engine::Routine LevelConversion();

  Engine::Ref<AI_Foothold> foothold;
  Engine::Ref<Engine::Object> _enterWall;
  bool isEnter = false;  // The conversion has started.
};

}  // namespace Quorbit::ArcadeIdle
