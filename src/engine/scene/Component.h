#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {

template <class T>
class Fields;
class Node;
class Object;
class RecordType;
struct ComponentType;
struct Contact;

/// A piece of behaviour or data on a scene object. A subclass lists its authored fields in a static
/// `Describe(Fields<T>&)`, is named in its folder's `Register` list, and overrides the callbacks it needs.
class Component : public Entity {
 public:
  Object& Owner() const { return *_owner; }
  std::string Path() const final;

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
  bool IsLive() const { return _isLive; }

  /// Removes the component at the end of the frame. Its object stays.
  void Destroy();
  /// Nulls the refs to it at once; its memory still lasts to the end of the frame.
  void DestroyNow();

  /// Runs the routine to its first wait. It ends for good when the object is deactivated or this component destroyed;
  /// disabling the component does not end it. On an inactive object this logs an error and starts nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  const ComponentType& Type() const { return *_type; }
  /// The described fields and actions, and the address that they take as the record.
  const RecordType& Description() const;
  void* Record() const { return dynamic_cast<void*>(const_cast<Component*>(this)); }
  /// Calls a described action; false when there is none of that name.
  bool Invoke(std::string_view action, const Node& argument);
  /// Whether any described field points at `entity`.
  bool RefersTo(const Entity& entity) const;

  /// Once, when the object is first active, even if this component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before any of the per-frame callbacks; in creation order across the scene.
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  /// After updates, routines and animation.
  virtual void OnAfterUpdate() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`. Whatever is destroyed along with this component can still be reached.
  virtual void OnDestroy() {}

  /// Triggers and solid contacts alike.
  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactEnd(const Contact&) {}

  /// The app went to the background, or came back.
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

  /// A described field was written by name, as an animation does.
  virtual void OnFieldChanged() {}
  /// Asked of a template's component once its file is loaded: what is wrong with the fields, or an empty text.
  virtual std::string Check() const { return {}; }

 private:
  friend class Object;
  friend class Lifecycle;

  /// Brings the callbacks in step with the flags. Safe to call again from inside any of them.
  void Settle();
  void Finalize();

  Object* _owner = nullptr;
  const ComponentType* _type = nullptr;
  uint64_t _serial = 0;
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isLive = false;
  bool _hadFirstFrame = false;
  bool _isDying = false;
  bool _mayHaveRoutines = false;
};

}  // namespace Engine
