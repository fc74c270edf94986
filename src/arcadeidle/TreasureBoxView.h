/*
 * Declares the chest's offer in two layers: the base holds the button and texts that Describe
 * exposes, and the final class fills them in Init and answers the button.
 */
#pragma once

#include "foundation/ui/UIBase.h"

namespace Engine {
class Text;
}

namespace Quorbit::ArcadeIdle::UI {

class TreasureBoxView_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<TreasureBoxView_Base>& field);

  Engine::Ref<Engine::Button> BTN_Get;
  Engine::Ref<Engine::Text> TMP_RewardAmount, TMP_GET;
};

/// The offer that floats over an open treasure box.
class TreasureBoxView final : public TreasureBoxView_Base {
 public:
  static void Describe(Engine::Fields<TreasureBoxView>& field);

  void Init(int rewardAmount);
  void OnButtonEvent(Engine::Button& button) override;
};

}  // namespace Quorbit::ArcadeIdle::UI
