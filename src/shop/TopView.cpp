/*
 * Passes a press of the exit button on to the handler that TopView::Init stored, and registers the
 * bar's widgets and coin counter as engine fields.
 */
#include "shop/TopView.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/CoinHud.h"
#include "shop/AudioHelper.h"

using namespace Engine;

namespace Quorbit::Shop::UI {

void TopView_Base::Describe(Fields<TopView_Base>& field) { ENGINE_FIELDS(field, BTN_Exit, TMP_Coin, TMP_FXCoin); }

void TopView::Describe(Fields<TopView>& field) {
  field.Base<TopView_Base>();
  ENGINE_FIELDS(field, _coinHud);
}

void TopView::OnButtonEvent(Button& button) {
  if (&button != BTN_Exit) return;
  // Empty until Init has run.
  if (_onClickExit) _onClickExit();
  PlayButtonFeedback();
}

}  // namespace Quorbit::Shop::UI
