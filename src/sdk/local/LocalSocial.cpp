/*
 * Logs social events under one service name, and becomes initialized a frame after it is asked to.
 * Events are logged whether or not that has happened.
 */
#include "sdk/Social.h"
#include "sdk/local/EventLog.h"
#include "sdk/local/Later.h"

namespace Sdk {
namespace Local {
namespace {

constexpr std::string_view SERVICE = "social";

class LocalSocial final : public Social {
 public:
  void Initialize(std::function<void()> onDone) override {
    Later([this, onDone] {
      // Set before the callback, so that IsInitialized is already true inside it. The callback may
      // be empty.
      _isInitialized = true;
      if (onDone) onDone();
    });
  }
  bool IsInitialized() const override { return _isInitialized; }

  void SetAdvertiserTrackingEnabled(bool isEnabled) override {
    EventLog::Write(SERVICE, "advertiser_tracking", Engine::Node::Map({{"enabled", isEnabled}}));
  }
  void ActivateApp() override { EventLog::Write(SERVICE, "activate_app"); }
  void LogAppEvent(std::string_view name) override { EventLog::Write(SERVICE, name); }

 private:
  bool _isInitialized = false;
};

}  // namespace
}  // namespace Local

std::unique_ptr<Social> Social::MakeStandIn() { return std::make_unique<Local::LocalSocial>(); }

}  // namespace Sdk
