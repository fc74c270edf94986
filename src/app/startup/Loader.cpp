#include "app/startup/Loader.h"

#include "app/ads/AdManager.h"
#include "app/ads/AppOpenAdManager.h"
#include "app/startup/App.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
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
constexpr float LANDING_SECONDS = 0.5f;  // The logo's landing, which a long frame would spoil; then only slow drifts.
constexpr double WARM_UP_MS = 6;         // A frame's share, which the logo's drawing leaves free.
constexpr std::string_view MATERIALS = "Materials/";
constexpr size_t MATERIALS_A_FRAME = 4;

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
  StartRoutine(Co_WarmUpScene());
}

Routine Loader::Co_Load() {
  co_await Co_ShowLogo();
  _bar->SetActive(true);
  while (!App::IsInitialized()) co_await SpendFrame();

  _isSceneAskedFor = true;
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

/// The next scene's first drawing would take its pictures, thumbnails and meshes to the GPU all at once, and wait while
/// the driver made a program for each material. Behind the logo, once it has landed, they go a few at a time.
Routine Loader::Co_WarmUpScene() {
  co_await Seconds(LANDING_SECONDS);
  const Object* scene = Scenes::Read(NextSceneIdx);
  std::vector<std::shared_ptr<Material>> materials;
  for (const std::string& path : Resources::List(MATERIALS)) {
    if (auto material = Resources::Load<Material>(path)) materials.push_back(std::move(material));
  }
  do {
    co_await NextFrame();
    if (_isSceneAskedFor) co_return;
  } while (!Resources::WarmUpLoaded(WARM_UP_MS));

  for (size_t first = 0; scene && first < materials.size(); first += MATERIALS_A_FRAME) {
    co_await NextFrame();
    if (_isSceneAskedFor) co_return;
    Graphics::Rehearse(*scene,
                       std::span(materials).subspan(first, std::min(MATERIALS_A_FRAME, materials.size() - first)));
  }
}

Wait Loader::SpendFrame(float speed) {
  _budget -= Time::Delta() * speed;
  RefreshGauge();
  return NextFrame();
}

void Loader::RefreshGauge() { _loadingGauge->SetWidth(Lerp(EMPTY_GAUGE_WIDTH, _fullGaugeWidth, 1 - _budget / BUDGET)); }

}  // namespace Korvel::Core
