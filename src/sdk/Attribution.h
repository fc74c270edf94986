#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/Service.h"

namespace Sdk {

/// The service that ties installs, milestones and ad revenue to the campaign that brought the player.
class Attribution : public Service<Attribution> {
 public:
  enum class Environment { Sandbox, Production };
  enum class LogLevel { Info = 3, Error = 5 };
  /// The secret's id, then its four parts.
  using AppSecret = std::array<int64_t, 5>;

  struct Config {
    std::string appToken;
    Environment environment = Environment::Production;
    LogLevel logLevel = LogLevel::Error;
    std::optional<AppSecret> appSecret = {};
  };

  struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit = {};
    std::string placement;
  };

  static std::unique_ptr<Attribution> MakeStandIn();

  /// Also creates the service's host, a scene object that is kept across scene loads.
  virtual void Start(const Config& config) = 0;
  virtual void TrackEvent(std::string_view token) = 0;
  virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

}  // namespace Sdk
