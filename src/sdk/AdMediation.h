#pragma once

#include <string>

#include "engine/core/Event.h"
#include "sdk/Service.h"

namespace Sdk {

/// One ad, as the network describes it.
struct AdInfo {
  std::string adUnitId;
  std::string format;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  double revenue = 0;  // US dollars

  std::string ToText() const;
};

struct AdError {
  enum class Code { Unspecified, NoFill, NotReady, DisplayFailed };

  Code code = Code::Unspecified;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

/// What happens to the ads of one format. An event is never raised within the call that caused it.
struct AdEvents {
  Engine::Event<const AdInfo&> loaded;
  Engine::Event<const AdError&> loadFailed;
  Engine::Event<const AdInfo&> clicked;
  Engine::Event<const AdInfo&> revenuePaid;
};

/// A format that covers the game. An ad is loaded, then shown once.
class FullScreenAds : public AdEvents {
 public:
  virtual ~FullScreenAds() = default;

  virtual void Load(const std::string& adUnitId) = 0;
  virtual bool IsReady(const std::string& adUnitId) const = 0;
  virtual void Show(const std::string& adUnitId, const std::string& placement) = 0;

  Engine::Event<const AdInfo&> displayed;
  Engine::Event<const AdError&> displayFailed;
  /// Rewarded videos only.
  Engine::Event<const AdReward&> rewardReceived;
  Engine::Event<const AdInfo&> hidden;
};

/// The strip at an edge of the screen. Creating it starts its load; it stays unseen until it is shown.
class BannerAds : public AdEvents {
 public:
  enum class Position { TopCenter, BottomCenter };

  virtual ~BannerAds() = default;

  virtual void Create(const std::string& adUnitId, Position position) = 0;
  virtual void Show(const std::string& adUnitId) = 0;
  virtual void Hide(const std::string& adUnitId) = 0;
  virtual void Destroy(const std::string& adUnitId) = 0;
};

/// The service that fills the interstitial, rewarded and banner slots.
class AdMediation : public Service<AdMediation> {
 public:
  struct Consent {
    bool hasUserConsent = false;
    bool isAgeRestrictedUser = false;
    bool doNotSell = false;
  };

  static std::unique_ptr<AdMediation> MakeStandIn();

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  virtual void SetVerboseLogging(bool isVerbose) = 0;
  virtual void SetConsent(Consent consent) = 0;
  virtual void ShowDebugger() = 0;

  virtual FullScreenAds& Interstitial() = 0;
  virtual FullScreenAds& Rewarded() = 0;
  virtual BannerAds& Banner() = 0;

  Engine::Event<> initialized;
};

}  // namespace Sdk
