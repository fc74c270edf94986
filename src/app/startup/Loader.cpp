#include "app/startup/Loader.h"

#include "app/ads/AdManager.h"
#include "app/ads/AppOpenAdManager.h"
#include "app/startup/App.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/Object.h"
#include "engine/text/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

using namespace Engine;

namespace Korvel::Core {
namespace {

constexpr float LOGO_SECONDS = 1;
constexpr float FADE_SECONDS = 1;
constexpr float DRAIN_SPEED = 5;
constexpr float EMPTY_GAUGE_WIDTH = 15;

}  // namespace

void Loader::Describe(Fields<Loader>& field) { ENGINE_FIELDS(field, _loadingGauge, _bar, _logo); }

Event<>& Loader::OnLoadComplete() {
  static Event<> event;
  return event;
}

void Loader::OnFirstFrame() {
  Owner().KeepAcrossScenes();
  _fullGaugeWidth = _loadingGauge->Width();
  RefreshGauge();
  StartRoutine(Co_Load());
  StartRoutine(Co_WarmUpFont());
}

Routine Loader::Co_Load() {
  co_await Co_ShowLogo();
  _bar->SetActive(true);
  while (!App::IsInitialized()) co_await SpendFrame();

  Scenes::Load(NextSceneIdx);

  while (_budget > 0 && !Ads::AppOpenAdManager::Instance().IsAdAvailable()) co_await SpendFrame();
  while (_budget > 0 && !Ads::AdManager::IsInterstitialReady()) co_await SpendFrame();
  while (_budget > 0) co_await SpendFrame(DRAIN_SPEED);
  co_await NextFrame();

  OnLoadComplete().Raise();
  OnLoadComplete().Clear();
  _isDone = true;
  Owner().Destroy();
}

Routine Loader::Co_ShowLogo() {
  _logo->Owner().SetActive(true);
  co_await Seconds(LOGO_SECONDS);
  for (float progress = 0; progress <= 1;) {
    progress += Time::Delta() / FADE_SECONDS;
    _logo->SetAlpha(1 - Clamp01(progress));
    co_await NextFrame();
  }
  _logo->Owner().SetActive(false);
}

/// A glyph is costly the first time it is shown; one a frame goes unnoticed behind the logo.
Routine Loader::Co_WarmUpFont() {
  for (char letter = '!'; letter <= 'z'; ++letter) {
    co_await NextFrame();
    if (const auto font = Font::Default()) font->WarmUp({&letter, 1});
  }
}

Wait Loader::SpendFrame(float speed) {
  _budget -= Time::Delta() * speed;
  RefreshGauge();
  return NextFrame();
}

void Loader::RefreshGauge() { _loadingGauge->SetWidth(Lerp(EMPTY_GAUGE_WIDTH, _fullGaugeWidth, 1 - _budget / BUDGET)); }

}  // namespace Korvel::Core
