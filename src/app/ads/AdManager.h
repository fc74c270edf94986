#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Korvel::Ads {

namespace Adapter {
class IAdapter;
}

/// The one door between the game and the ad network. It forwards requests to its adapter, and gates interstitials by
/// the remote configuration. Before `Init` every request fails at once.
class AdManager final : public Engine::Component {
 public:
  /// The outcome of a rewarded video: only `REWARED` earns the reward; `SUCCESS` means that it was closed early.
  enum class Code { NONE, REWARED, SUCCESS, FAIL, CANCEL, LOAD_FAIL, TIME_OUT };
  enum class BannerPosiiton { TOP, BOTTOM };

  using RewardedCallback = std::function<void(Code)>;
  /// Takes whether the ad was shown and closed.
  using InterstitialCallback = std::function<void(bool)>;

  /// The longest a request waits for its ad to load, in seconds.
  static constexpr float LOAD_TIME_OUT = 5;

  AdManager();
  ~AdManager() override;

  static void Init();

  /// The master switch of rewarded videos, interstitials and the banner.
  static bool Enable() { return _enable; }
  static void SetEnable(bool enable) { _enable = enable; }
  /// Whether coming back from a long pause may bring an interstitial.
  static bool EnablePauseAd() { return _enablePauseAd; }
  static void SetEnablePauseAd(bool enable) { _enablePauseAd = enable; }

  static bool IsRewardedAdReady();
  static void ShowRewardedVideo(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                                float timeOut);

  static void LoadInterstitial();
  static bool IsInterstitialReady();
  /// Passes by the gate. It waits `LOAD_TIME_OUT`, whatever `timeOut` is.
  static void ShowInterstitial(InterstitialCallback callback, const std::string& interstitialPlacement,
                               bool waitUntilLoaded, float timeOut);
  /// Shows an interstitial if the gate allows one. The callback, if any, runs before this returns.
  static void ShowInterstitialByCondition(const std::function<void()>& callback, std::string placement);
  /// The gate. A request that gets as far as the window rule counts against the window, passed or not.
  static bool CheckInterstitial(int stage);
  /// Answers the pending request with false.
  static void CancelInterstitial();
  void Cancel_Interstitial();
  /// Forgets the pending request without an answer.
  static void HideInterstitial();

  static void LoadBanner(BannerPosiiton position);
  static void ShowBanner();
  static void HideBanner();

  void OnCreate() override;
  void OnPause(bool isPaused) override;

 private:
  /// Null before `Init`.
  static Adapter::IAdapter* CurrentAdapter();
  /// Null also while ads are switched off.
  static Adapter::IAdapter* EnabledAdapter();

  static inline Engine::Ref<AdManager> singleton;
  static inline bool _enable = true;
  static inline bool _enablePauseAd = false;

  std::unique_ptr<Adapter::IAdapter> _adapter;
};

}  // namespace Korvel::Ads
