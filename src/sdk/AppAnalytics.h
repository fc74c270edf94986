#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sdk/Service.h"

namespace Sdk {

/// The analytics service of named events with typed parameters.
class AppAnalytics : public Service<AppAnalytics> {
 public:
  enum class DependencyStatus { Available, Unavailable };

  struct Parameter {
    using Value = std::variant<std::monostate, std::string, int64_t, double>;

    std::string name;
    Value value;
  };
  using Parameters = std::vector<Parameter>;

  static std::unique_ptr<AppAnalytics> MakeStandIn();

  /// Answers at most once, later, and possibly on another thread.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;
  virtual void LogEvent(std::string_view name, const Parameters& parameters = {}) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace Sdk
