#pragma once

#include <functional>

#include "foundation/ui/UIBase.h"
#include "lobby/SubPanel.h"

namespace Quorbit::Lobby::UI {

class GameStartScreen;

class FullScreenView_Base : public Korvel::UIv2::UIBase {
 public:
  struct Tutorial : SubPanel {
    static void Describe(Engine::Fields<Tutorial>& field);

    Engine::Ref<Engine::Animator> AMT_tutorial;
    Engine::Ref<Engine::Text> TMP_TutorialMessage;
  };

  static void Describe(Engine::Fields<FullScreenView_Base>& field);

 protected:
  Tutorial CLS_Tutorial;
  Engine::Ref<Engine::Button> BTN_StartGame;  // Only an invitation: the start screen lies over it.
};

/// The layer behind the lobby's buttons, on which a touch starts the run.
class FullScreenView final : public FullScreenView_Base {
 public:
  static void Describe(Engine::Fields<FullScreenView>& field);

  void Init(std::function<void()> onClickPlayGame);

 private:
  Engine::Ref<GameStartScreen> _gameStartScreen;
  std::function<void()> _onClickPlayGame;
};

}  // namespace Quorbit::Lobby::UI
