/*
 * Prepares the screen on which a revived character waits: it starts hidden, and its start screen
 * receives the callback that resumes the battle.
 */
#include "lobby/ReviveWaitView.h"

#include "battle/flow/BattleManager.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "lobby/GameStartScreen.h"

using namespace Engine;

namespace Quorbit::Lobby::UI {

void ReviveWaitView_Base::Describe(Fields<ReviveWaitView_Base>& field) {
  ENGINE_FIELDS(field, CLS_MoveTutorial, IMG_FullscreenDim);
}

void ReviveWaitView::Describe(Fields<ReviveWaitView>& field) {
  field.Base<ReviveWaitView_Base>();
  ENGINE_FIELDS(field, _gameStartScreen);
}

void ReviveWaitView::Init() {
  Hide();
  // The callback only switches the phase; hiding this view is left to a caller of Hide.
  _gameStartScreen->Init([] { Battle().SwitchPhase(E_GamePhase::RUNNING); });
}

}  // namespace Quorbit::Lobby::UI
