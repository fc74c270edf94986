#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/Service.h"

namespace Sdk {

/// A loaded app-open ad. It can be shown once, and a listener may let go of it.
class AppOpenAd {
 public:
  struct Value {
    std::string currencyCode;
    int64_t micros = 0;  // millionths of the currency unit
  };

  virtual ~AppOpenAd() = default;
  virtual void Show() = 0;

  Engine::Event<> presented;
  Engine::Event<> dismissed;
  /// With the reason.
  Engine::Event<const std::string&> failedToPresent;
  Engine::Event<> impressionRecorded;
  Engine::Event<const Value&> paid;
};

/// The service behind the ad that greets the player.
class AppOpenAds : public Service<AppOpenAds> {
 public:
  enum class Orientation { Portrait, Landscape };

  struct Request {
    std::string adUnitId;
    Orientation orientation = Orientation::Portrait;
  };

  /// Takes the ad, or null and the reason.
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;

  static std::unique_ptr<AppOpenAds> MakeStandIn();

  /// Answers once, on a later frame.
  virtual void Load(const Request& request, LoadCallback onAnswer) = 0;
};

}  // namespace Sdk
