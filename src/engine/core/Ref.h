#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace Engine {

class Entity;

/// The untyped part of a `Ref`: a slot of the entity table, and which of the slot's tenants is meant.
class AnyRef {
 public:
  AnyRef() = default;
  AnyRef(const Entity* entity);

  Entity* Target() const {
    const Slot& slot = _slots[_index];
    return slot.generation == _generation ? slot.entity : nullptr;
  }
  explicit operator bool() const { return Target() != nullptr; }

 protected:
  [[noreturn]] static void FailOnNull();

 private:
  friend class Entity;

  struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 0;
    uint32_t nextFree = 0;
  };
  static Slot _nullSlot;
  static Slot* _slots;  // Slot 0 is never taken: it is what a null ref points at.

  uint32_t _index = 0;
  uint32_t _generation = 0;
};

/// What a `Ref` can point at: a scene object or a component.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() { Retire(); }

  /// The names from the root down to its object, joined by slashes.
  virtual std::string Path() const = 0;
  /// True between its destruction and the end of the frame, when its memory is freed.
  bool IsDestroyed() const { return !_self; }

 protected:
  /// Makes every ref to this entity read as null.
  void Retire();

 private:
  friend class AnyRef;

  AnyRef _self;
};

inline AnyRef::AnyRef(const Entity* entity) {
  if (entity) *this = entity->_self;
}

/// A pointer to an object or a component that reads as null once its target is destroyed. It converts to and from
/// `T*`: take a plain pointer or reference as an argument, and keep a `Ref` across frames.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : AnyRef(target) {}
  Ref(T& target) : AnyRef(&target) {}
  template <class Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
      : AnyRef(other) {}

  T* Get() const { return static_cast<T*>(Target()); }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) FailOnNull();
    return *target;
  }
};

}  // namespace Engine
