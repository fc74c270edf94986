#pragma once

#include "battle/Forward.h"
#include "battle/flow/GameTimer.h"
#include "engine/scene/Component.h"

namespace Quorbit {

/// The floating number of levels won or lost. Changes that follow each other closely add up.
class UI_PlayerAddLevelText final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<UI_PlayerAddLevelText>& field);

  /// Also activates its object.
  UI_PlayerAddLevelText& ShowLevelUpEffect(int levelDelta);

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  Engine::Ref<Engine::Text> levelDeltaText;
  Engine::Ref<Engine::Animator> animator;
  GameTimer addInTimer;
  int accLv = 0;
};

}  // namespace Quorbit
