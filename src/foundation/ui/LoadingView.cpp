/*
 * Drives a spinner, turned each frame while it is up, and a blind whose alpha a coroutine fades.
 * Showing and hiding the blind both go through `SetBlindShown`, which flips the flag, ends the
 * running fade together with its callback, and starts the next. `Co_Fade` finishes by running the
 * stored callback.
 */
#include "foundation/ui/LoadingView.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

using namespace Engine;

namespace KorvelAssets::Loading {
namespace {

constexpr float SPIN_SPEED = -360;  // degrees a second: clockwise

void Run(LoadingView::Callback callback) {
  if (callback) callback();
}

}  // namespace

void LoadingView_Base::FullOfScreen::Describe(Fields<FullOfScreen>& field) {
  ENGINE_FIELDS(field, GO_Self, RTF_Self, IMG_Blind);
}

void LoadingView_Base::PartOfScreen::Describe(Fields<PartOfScreen>& field) {
  ENGINE_FIELDS(field, GO_Self, RTF_Self, RTF_Icon);
}

void LoadingView_Base::Describe(Fields<LoadingView_Base>& field) {
  ENGINE_FIELDS(field, CLS_FullOfScreen, CLS_PartOfScreen);
}

// Not on the first frame: the view is made by the call that first shows it, which has set the alpha by then.
void LoadingView::OnCreate() { CLS_FullOfScreen.IMG_Blind->SetAlpha(0); }

void LoadingView::OnUpdate() {
  if (!_isShownPartOfScreen) return;
  CLS_PartOfScreen.RTF_Icon->Owner().SetRotation(Euler(0, 0, _loadingIconRotZ));
  // A frame of 0.25 s adds -90 degrees; `fmod` keeps the sign, so the angle stays above -360 and
  // never passes 0.
  _loadingIconRotZ = std::fmod(_loadingIconRotZ + SPIN_SPEED * Time::Delta(), 360.0f);
}

void LoadingView::ShowPartOfScreen() {
  if (_isShownFullOfScreen || _isShownPartOfScreen) return;
  _isShownPartOfScreen = true;
  _loadingIconRotZ = 0;
  CLS_PartOfScreen.GO_Self->SetActive(true);
  CLS_PartOfScreen.RTF_Icon->Owner().SetRotation(NO_ROTATION);
}

void LoadingView::HidePartOfScreen() {
  _isShownPartOfScreen = false;
  CLS_PartOfScreen.GO_Self->SetActive(false);
}

void LoadingView::ShowFullScreen(float fadeInTime, Callback doneCallback) {
  HidePartOfScreen();
  SetBlindShown(true, fadeInTime, std::move(doneCallback));
}

void LoadingView::HideFullScreen(float fadeOutTime, Callback doneCallback) {
  SetBlindShown(false, fadeOutTime, std::move(doneCallback));
}

void LoadingView::SetBlindShown(bool isShown, float fadeTime, Callback doneCallback) {
  if (std::exchange(_isShownFullOfScreen, isShown) == isShown) return Run(std::move(doneCallback));

  const unsigned fade = ++_fadeCount;
  _coFullScreen.Stop();
  // The new callback is stored before the old one runs. If the old one asks for the opposite
  // state, that nested call advances the count and runs the new callback as the one it replaces,
  // so this call must end.
  Run(std::exchange(_fullOfScreenDoneCallback, std::move(doneCallback)));
  if (fade != _fadeCount) return;

  CLS_FullOfScreen.GO_Self->SetActive(true);
  const RoutineHandle routine = StartRoutine(Co_Fade(isShown ? 1 : 0, fadeTime));
  // A callback may start another fade before `StartRoutine` returns; the newer handle must then
  // stay.
  if (fade == _fadeCount) _coFullScreen = routine;
}

Routine LoadingView::Co_Fade(float alpha, float duration) {
  const float from = CLS_FullOfScreen.IMG_Blind->GetColor().a;
  for (float timer = 0; timer < duration; timer += Time::Delta()) {
    CLS_FullOfScreen.IMG_Blind->SetAlpha(Lerp(from, alpha, timer / duration));
    co_await NextFrame();
  }
  CLS_FullOfScreen.IMG_Blind->SetAlpha(alpha);
  CLS_FullOfScreen.GO_Self->SetActive(_isShownFullOfScreen);
  // Emptied before it runs, or a callback that starts a new fade would be run again as the one
  // being replaced.
  Run(std::exchange(_fullOfScreenDoneCallback, {}));
}

}  // namespace KorvelAssets::Loading
