/*
 * Records attribution calls in the event log as they come, without queueing anything or calling
 * back.
 */
#include "engine/core/Enum.h"
#include "engine/scene/Object.h"
#include "sdk/Attribution.h"
#include "sdk/local/EventLog.h"

using namespace Engine;

namespace Sdk {
namespace Local {
namespace {

constexpr std::string_view SERVICE = "attribution";

class LocalAttribution final : public Attribution {
 public:
  /// The token and the secret stay out of the log.
  void Start(const Config& config) override {
    // Created on every Start and kept when scenes change, independent of the log entry below.
    Object::Create("Attribution").KeepAcrossScenes();
    // Of the secret, only whether one was given is logged.
    EventLog::Write(SERVICE, "start",
                    Node::Map({{"environment", EnumName(config.environment)},
                               {"log_level", EnumName(config.logLevel)},
                               {"has_secret", config.appSecret.has_value()}}));
  }

  // The token itself serves as the event's name, with an empty map of parameters.
  void TrackEvent(std::string_view token) override { EventLog::Write(SERVICE, token); }

  void TrackAdRevenue(const AdRevenue& record) override {
    // The amount is logged as given, beside its currency and without conversion.
    EventLog::Write(SERVICE, "ad_revenue",
                    Node::Map({{"source", record.source},
                               {"revenue", record.revenue},
                               {"currency", record.currency},
                               {"network", record.network},
                               {"unit", record.unit},
                               {"placement", record.placement}}));
  }
};

}  // namespace
}  // namespace Local

std::unique_ptr<Attribution> Attribution::MakeStandIn() { return std::make_unique<Local::LocalAttribution>(); }

}  // namespace Sdk
