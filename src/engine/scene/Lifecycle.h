#pragma once

#include <memory>

namespace Engine {

class Component;
class Entity;
class Object;

/// Runs the components' callbacks for the frame loop, and carries out destruction.
class Lifecycle {
 public:
  /// In creation order, including those of components that the callbacks bring to life.
  static void RunFirstFrames();
  static void RunPhysicsSteps();
  static void RunUpdates();
  static void RunAfterUpdates();
  /// Destroys what was marked during the frame, and frees it.
  static void RunDestruction();

  static void NotifyPause(bool isPaused);
  static void NotifyQuit();
  /// Destroys every object of the scene, the kept ones too.
  static void DestroyEverything();
  /// The objects in the scene, active or not.
  static int ObjectCount();

 private:
  friend class Component;
  friend class Object;

  static void Join(Component& component);
  static void Leave(Component& component);
  static void Enlist(Component& component);
  static void DestroyLater(Object& object);
  static void DestroyLater(Component& component);
  static void FreeLater(std::unique_ptr<Entity> entity);
};

}  // namespace Engine
