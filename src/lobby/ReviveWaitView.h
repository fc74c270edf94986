/*
 * Declares the waiting screen as a base with scene references and a final class that shows, hides
 * and connects it. Init has to come before the first Show, since it gives the start screen its
 * callback.
 */
#pragma once

#include "engine/scene/Object.h"
#include "foundation/ui/UIBase.h"
#include "lobby/MoveTutorial.h"

namespace Quorbit::Lobby::UI {

// Declared only, as a reference is all this header needs.
class GameStartScreen;

class ReviveWaitView_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<ReviveWaitView_Base>& field);

 protected:
  MoveTutorial CLS_MoveTutorial;
  Engine::Ref<Engine::Image> IMG_FullscreenDim;
};

/// Holds a revived character until a touch anywhere resumes the run.
class ReviveWaitView final : public ReviveWaitView_Base {
 public:
  static void Describe(Engine::Fields<ReviveWaitView>& field);

  void Init();
  void Show() { Owner().SetActive(true); }
  void Hide() { Owner().SetActive(false); }

 private:
  Engine::Ref<GameStartScreen> _gameStartScreen;
};

}  // namespace Quorbit::Lobby::UI
