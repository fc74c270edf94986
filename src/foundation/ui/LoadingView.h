/*
 * Declares a loading overlay made of a blind and a spinner, with the scene parts in a base class
 * and the state in the derived one. The two exclude each other: the spinner does not start while
 * the blind counts as shown, and a call to show the blind hides the spinner first.
 */
#pragma once

#include <functional>

#include "foundation/ui/UIBase.h"

namespace Engine {
class Image;
class Rect;
}  // namespace Engine

namespace KorvelAssets::Loading {

class LoadingView_Base : public Korvel::UIv2::UIBase {
 public:
  struct FullOfScreen {
    static void Describe(Engine::Fields<FullOfScreen>& field);

    Engine::Ref<Engine::Object> GO_Self;
    Engine::Ref<Engine::Rect> RTF_Self;
    Engine::Ref<Engine::Image> IMG_Blind;
  };
  struct PartOfScreen {
    static void Describe(Engine::Fields<PartOfScreen>& field);

    Engine::Ref<Engine::Object> GO_Self;
    Engine::Ref<Engine::Rect> RTF_Self;
    Engine::Ref<Engine::Rect> RTF_Icon;
  };

  static void Describe(Engine::Fields<LoadingView_Base>& field);

  FullOfScreen CLS_FullOfScreen;
  PartOfScreen CLS_PartOfScreen;
};

/// The blind and the spinner behind `SimpleLoading`, which says what each operation does.
class LoadingView final : public LoadingView_Base {
 public:
  using Callback = std::function<void()>;

  void ShowPartOfScreen();
  void HidePartOfScreen();
  bool IsShownPartOfScreen() const { return _isShownPartOfScreen; }

  void ShowFullScreen(float fadeInTime, Callback doneCallback);
  void HideFullScreen(float fadeOutTime, Callback doneCallback);
  bool IsShownFullOfScreen() const { return _isShownFullOfScreen; }

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void SetBlindShown(bool isShown, float fadeTime, Callback doneCallback);
  Engine::Routine Co_Fade(float alpha, float duration);

  // Changes when a fade starts, not when it ends. At the end of a fade `Co_Fade` reads it to
  // decide whether the blind's object stays active.
  bool _isShownFullOfScreen = false;
  bool _isShownPartOfScreen = false;
  float _loadingIconRotZ = 0;
  Engine::RoutineHandle _coFullScreen;
  // Belongs to the fade in progress; it is taken out before it is run, so that it cannot run
  // twice.
  Callback _fullOfScreenDoneCallback;
  unsigned _fadeCount = 0;  // Tells whether a callback has asked for a fade of its own.
};

}  // namespace KorvelAssets::Loading
