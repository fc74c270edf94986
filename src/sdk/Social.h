#pragma once

#include <functional>
#include <string_view>

#include "sdk/Service.h"

namespace Sdk {

/// A social network's app events.
class Social : public Service<Social> {
 public:
  static std::unique_ptr<Social> MakeStandIn();

  /// Completes on a later frame.
  virtual void Initialize(std::function<void()> onDone) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void SetAdvertiserTrackingEnabled(bool isEnabled) = 0;
  /// Sends the app-activation event.
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(std::string_view name) = 0;
};

}  // namespace Sdk
