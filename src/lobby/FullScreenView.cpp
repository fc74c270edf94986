/*
 * Sets up the layer on which a touch starts the run. Init shows the start button and the tutorial
 * with its message, then hands the start screen a callback. The start itself comes from that
 * screen when a finger goes down, and passes through the stored callback to the owner. The button
 * is only displayed here, with no click handling.
 */
#include "lobby/FullScreenView.h"

#include "app/localize/LocaleHelper.h"
#include "app/localize/LocaleKey.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/GameStartScreen.h"

using namespace Engine;
using Korvel::Localize::LocaleHelper;
using Korvel::Statics::LocaleKey;

namespace Quorbit::Lobby::UI {

void FullScreenView_Base::Tutorial::Describe(Fields<Tutorial>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, AMT_tutorial, TMP_TutorialMessage);
}

void FullScreenView_Base::Describe(Fields<FullScreenView_Base>& field) {
  ENGINE_FIELDS(field, CLS_Tutorial, BTN_StartGame);
}

void FullScreenView::Describe(Fields<FullScreenView>& field) {
  field.Base<FullScreenView_Base>();
  ENGINE_FIELDS(field, _gameStartScreen);
}

void FullScreenView::Init(std::function<void()> onClickPlayGame) {
  _onClickPlayGame = std::move(onClickPlayGame);
  Show(BTN_StartGame, true);
  Show(CLS_Tutorial.GO_Self, true);
  LocaleHelper::Localize(CLS_Tutorial.TMP_TutorialMessage, LocaleKey::LOBBY_TUTORIAL);
  // The lambda looks up the stored callback at each touch, so an empty one makes the touch do
  // nothing.
  _gameStartScreen->Init([this] {
    if (_onClickPlayGame) _onClickPlayGame();
  });
}

}  // namespace Quorbit::Lobby::UI
