#pragma once

namespace Engine {

class Body;
class Object;

/// Moves the dynamic bodies. While there is none it holds nothing and costs nothing.
class Simulation {
 public:
  /// Takes a body in or lets it go, according to whether it is now live and dynamic.
  static void Refresh(Body& body);
  /// Leaves each body's object where the step has brought it.
  static void Step(float seconds);
  /// Shows each body a fraction of the way through its last step.
  static void Show(float fraction);
  /// The bodies on and below `root` go on from exactly where their objects are.
  static void Restart(const Object& root);
};

}  // namespace Engine
