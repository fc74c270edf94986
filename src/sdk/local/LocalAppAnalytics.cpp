/*
 * Writes analytics events and user properties to the event log, and reports its dependencies as
 * available on a later frame.
 */
#include "sdk/AppAnalytics.h"
#include "sdk/local/EventLog.h"
#include "sdk/local/Later.h"

using namespace Engine;

namespace Sdk {
namespace Local {
namespace {

constexpr std::string_view SERVICE = "app_analytics";

// Turns a parameter's variant into a node. For a monostate the plain overload wins over the
// template, giving a default node, so the parameter is still set.
struct ValueToNode {
  Node operator()(std::monostate) const { return {}; }
  Node operator()(const auto& value) const { return Node(value); }
};

class LocalAppAnalytics final : public AppAnalytics {
 public:
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override {
    Later([onDone] { onDone(DependencyStatus::Available); });
  }

  void LogEvent(std::string_view name, const Parameters& parameters) override {
    Node params = Node::Map();
    for (const Parameter& parameter : parameters)
      params.Set(parameter.name, std::visit(ValueToNode(), parameter.value));
    EventLog::Write(SERVICE, name, std::move(params));
  }

  void SetUserProperty(std::string_view name, std::string_view value) override {
    // The property's name becomes the key: "level" with "5" is logged as {"level":"5"}.
    EventLog::Write(SERVICE, "user_property", Node::Map({{name, value}}));
  }
};

}  // namespace
}  // namespace Local

std::unique_ptr<AppAnalytics> AppAnalytics::MakeStandIn() { return std::make_unique<Local::LocalAppAnalytics>(); }

}  // namespace Sdk
