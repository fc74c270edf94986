#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/Service.h"

namespace Sdk {

/// The analytics service of progression, design, resource and ad events. It also serves the remote configuration.
class ProductAnalytics : public Service<ProductAnalytics> {
 public:
  enum class Progression { Start, Complete, Fail };
  enum class ResourceFlow { Source, Sink };
  enum class AdAction { Clicked, Show, FailedShow, RewardReceived };
  enum class AdType { Interstitial, RewardedVideo, Banner };
  enum class NoAdReason { Unknown };

  struct AdEvent {
    AdAction action;
    AdType type;
    std::string_view sdkName;
    std::string_view placement;
    std::optional<NoAdReason> noAdReason = {};
    std::optional<int64_t> milliseconds = {};
  };

  static std::unique_ptr<ProductAnalytics> MakeStandIn();

  virtual void ReportAppVersionAsBuild(bool isOn) = 0;
  virtual void Initialize() = 0;
  /// From now on the service hears of each paid impression from the ad mediation itself.
  virtual void SubscribeToAdImpressions() = 0;
  virtual void SetCustomDimension01(std::string_view value) = 0;

  /// `ids` name the place in the game, from coarse to fine.
  virtual void SendProgression(Progression status, const std::vector<std::string>& ids,
                               std::optional<int> score = {}) = 0;
  virtual void SendDesign(std::string_view id) = 0;
  virtual void SendResource(ResourceFlow flow, std::string_view currency, int amount, std::string_view itemType,
                            std::string_view itemId) = 0;
  virtual void SendAd(const AdEvent& event) = 0;

  virtual void StartTimer(const std::string& name) = 0;
  virtual void PauseTimer(const std::string& name) = 0;
  virtual void ResumeTimer(const std::string& name) = 0;
  /// The milliseconds it ran for; 0 for one that was never started.
  virtual int64_t StopTimer(const std::string& name) = 0;

  /// All the remote values, as the text of a JSON object.
  virtual std::string RemoteConfigContent() const = 0;
  virtual std::optional<std::string> RemoteConfigValue(std::string_view key) const = 0;

  /// Raised when remote values have arrived, some frames after `Initialize`.
  Engine::Event<> remoteConfigUpdated;
};

}  // namespace Sdk
