#pragma once

/// The make-believe network behind both ad stand-ins.
namespace Sdk::Local::AdNetwork {

enum class Behaviour {
  Serve,
  /// Loads fail, and what was loaded is not ready.
  NoFill,
  /// Full-screen ads load, but fail when they are shown.
  FailToShow,
};

inline Behaviour behaviour = Behaviour::Serve;

inline bool HasFill() { return behaviour != Behaviour::NoFill; }

}  // namespace Sdk::Local::AdNetwork
