#pragma once

#include <functional>

#include "engine/host/Host.h"
#include "engine/scene/Component.h"
#include "engine/ui/Control.h"
#include "sdk/AdMediation.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Sdk::Local {

/// What stands in for a full-screen ad. The game is paused while it is up.
///
/// A rewarded card counts down to its reward, and until then only its close button closes it; any other closes at a
/// tap.
class AdCard final : public Engine::Component, public Engine::Host::Cover, public Engine::ClickReceiver {
 public:
  enum class Kind { Interstitial, Rewarded, AppOpen };
  /// Takes whether a reward was earned. It runs once the game has resumed.
  using ClosedCallback = std::function<void(bool)>;

  static constexpr float REWARD_SECONDS = 3;

  static void Describe(Engine::Fields<AdCard>& field);

  /// False when something else covers the game, or the network is set to fail.
  static bool Open(Kind kind, ClosedCallback onClosed);
  /// The card that is up, if any.
  static AdCard* Current();

  bool IsCountingDown() const { return _secondsLeft > 0; }

  void OnCoveredFrame(float realSeconds) override;
  void OnButtonEvent(Engine::Button& button) override;
  void OnDestroy() override;

 private:
  void Begin(Kind kind, ClosedCallback onClosed);
  void ShowProgress();
  void Close();

  Engine::Ref<Engine::Button> BTN_Close;
  Engine::Ref<Engine::Text> TMP_Title;
  Engine::Ref<Engine::Text> TMP_Message;
  Engine::Ref<Engine::Text> TMP_Countdown;
  Engine::Ref<Engine::Text> TMP_Earned;
  Engine::Ref<Engine::Text> TMP_TapToClose;
  Engine::Ref<Engine::Object> GO_Reward;
  Engine::Ref<Engine::Image> IMG_Progress;

  bool _isRewarded = false;
  float _secondsLeft = 0;
  ClosedCallback _onClosed;
};

/// What stands in for the banner.
class AdStrip final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<AdStrip>& field);

  /// Null when its template is missing.
  static AdStrip* Open(BannerAds::Position position);

  void OnCreate() override;

 private:
  Engine::Ref<Engine::Text> TMP_Title;
};

}  // namespace Sdk::Local
