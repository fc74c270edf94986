/*
 * Gives other code access to the top bar: its coin counter, its stage caption and the visibility
 * of its parts. Init stores the callback for the options button and sets up the counter. The
 * visibility methods keep no flag of their own but read and switch the scene objects themselves.
 */
#include "lobby/TopView.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/CoinHud.h"

using namespace Engine;

namespace Quorbit::Lobby::UI {

void TopView_Base::Describe(Fields<TopView_Base>& field) {
  ENGINE_FIELDS(field, BTN_Option, GO_TicketHud, TMP_Coin, TMP_FXCoin, TMP_Stage, TMP_TicketAmount);
}

void TopView::Describe(Fields<TopView>& field) {
  field.Base<TopView_Base>();
  ENGINE_FIELDS(field, _coinHud);
}

void TopView::Init(std::function<void()> onClickOption) {
  _onClickOption = std::move(onClickOption);
  _coinHud->SetUseImmediatelyRefresh(true);
}

::CoinHud* TopView::CoinHud() const { return _coinHud; }
Text* TopView::StageNumber() const { return TMP_Stage; }
// Redirects the reference only: the visibility methods act on the new text from now on, and the
// former one keeps its state.
void TopView::SetStageNumber(Text* caption) { TMP_Stage = caption; }
bool TopView::VisibleStageText() const { return TMP_Stage->Owner().IsActiveSelf(); }
void TopView::SetVisibleStageText(bool isVisible) { Show(TMP_Stage, isVisible); }
bool TopView::VisibleOptions() const { return BTN_Option->Owner().IsActiveSelf(); }
void TopView::SetVisibleOptions(bool isVisible) { Show(BTN_Option, isVisible); }

void TopView::OnButtonEvent(Button& button) {
  // A press before Init finds no callback and does nothing.
  if (&button == BTN_Option && _onClickOption) _onClickOption();
}

}  // namespace Quorbit::Lobby::UI
