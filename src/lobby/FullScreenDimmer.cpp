/*
 * Darkens or clears the screen over one second by changing the alpha of a single image. A fade
 * shows the layer, stores the callback, runs a routine frame by frame and ends in Hide, which
 * switches the layer off and runs that callback. Init must come first, so that the layer starts
 * clear and hidden.
 */
#include "lobby/FullScreenDimmer.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace Quorbit::Lobby::UI {
namespace {

constexpr float FADE_SECONDS = 1;

}  // namespace

void FullScreenDimmer_Base::Describe(Fields<FullScreenDimmer_Base>& field) { ENGINE_FIELDS(field, IMG_FullscreenDim); }

void FullScreenDimmer::Init() {
  SetDimAlpha(0);
  Hide();
}

void FullScreenDimmer::Show(std::function<void()> onHide) {
  _onHide = std::move(onHide);
  Owner().SetActive(true);
}

void FullScreenDimmer::Hide() {
  Owner().SetActive(false);
  // A copy, for the callback may well start the opposite fade.
  if (const auto onHide = _onHide) onHide();
}

void FullScreenDimmer::SetDimAlpha(float a) { IMG_FullscreenDim->SetAlpha(a); }

void FullScreenDimmer::Fade(float startAlpha, float destAlpha, std::function<void()> onHide) {
  Show(std::move(onHide));
  // A fade still running is stopped before its own Hide, and Show has already replaced its
  // callback, so that callback does not run.
  _co_fading.Stop();
  _co_fading = StartRoutine(CO_Fading(startAlpha, destAlpha, FADE_SECONDS));
}

Routine FullScreenDimmer::CO_Fading(float startAlpha, float destAlpha, float fadingDuration) {
  for (pastTime = 0; pastTime < fadingDuration;) {
    pastTime += Time::Delta();
    SetDimAlpha(Lerp(startAlpha, destAlpha, pastTime / fadingDuration));
    co_await NextFrame();
  }
  // The last step can overshoot, say 1.01 of 1 second, so the exact end value is set here.
  SetDimAlpha(destAlpha);
  Hide();
}

}  // namespace Quorbit::Lobby::UI
