#pragma once

#include <memory>

namespace Sdk {

/// The base of each outside service's interface. The game reaches a service as `Social::Get()`, which is its local
/// stand-in unless a build has installed something else. Calls and callbacks are on the main loop.
template <class Interface>
class Service {
 public:
  virtual ~Service() = default;

  static Interface& Get() {
    if (!_current) _current = Interface::MakeStandIn();
    return *_current;
  }

  /// Puts an implementation behind the interface. Do it before the service's first use.
  template <class Implementation>
  static Implementation& Install() {
    _current = std::make_unique<Implementation>();
    return static_cast<Implementation&>(*_current);
  }

 private:
  static inline std::unique_ptr<Interface> _current;
};

}  // namespace Sdk
