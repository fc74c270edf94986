#pragma once

#include <functional>
#include <string>

#include "sdk/Service.h"

namespace Sdk {

/// The store's review prompt. Whether the player really sees it is the store's decision.
class StoreReview : public Service<StoreReview> {
 public:
  enum class Error { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound };

  /// The store's permit to launch one flow.
  struct Info {
    std::string token;
  };

  static std::unique_ptr<StoreReview> MakeStandIn();

  /// Both steps complete on a later frame.
  virtual void RequestFlow(std::function<void(Error, const Info&)> onDone) = 0;
  virtual void LaunchFlow(const Info& info, std::function<void(Error)> onDone) = 0;
};

}  // namespace Sdk
