#pragma once

#include <functional>

#include "battle/Facades.h"
#include "battle/Forward.h"
#include "foundation/ui/UIBase.h"

namespace Quorbit::Lobby::UI {

class TopView_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<TopView_Base>& field);

 protected:
  Engine::Ref<Engine::Button> BTN_Option;
  Engine::Ref<Engine::Object> GO_TicketHud;
  Engine::Ref<Engine::Text> TMP_Coin, TMP_FXCoin, TMP_Stage, TMP_TicketAmount;
};

/// The top bar: the coin counter, the stage caption and the options button.
class TopView final : public TopView_Base {
 public:
  static void Describe(Engine::Fields<TopView>& field);

  /// From now on the counter shows each change at once, unless a reward asks for flying coins.
  void Init(std::function<void()> onClickOption);

  ::CoinHud* CoinHud() const;
  Engine::Text* StageNumber() const;
  void SetStageNumber(Engine::Text* caption);
  bool VisibleStageText() const;
  void SetVisibleStageText(bool isVisible);
  bool VisibleOptions() const;
  void SetVisibleOptions(bool isVisible);

  void OnButtonEvent(Engine::Button& button) override;

 private:
  Engine::Ref<::CoinHud> _coinHud;
  std::function<void()> _onClickOption;
};

}  // namespace Quorbit::Lobby::UI
