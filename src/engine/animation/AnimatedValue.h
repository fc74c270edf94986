#pragma once

#include "engine/animation/AnimationSet.h"
#include "engine/core/Ref.h"

namespace Engine {

class Component;
class Object;
class ValueType;

/// A target of an animation set, found below one animator's object. Its value is four numbers; a rotation's is a
/// quaternion.
class AnimatedValue {
 public:
  /// What the target holds now becomes its rest value.
  AnimatedValue(const AnimationTarget& target, Object& root);

  /// False when the target was not found, or has been destroyed since.
  bool Exists() const { return static_cast<bool>(_holder); }
  Vec4 Rest() const { return _rest; }
  Vec4 Read() const;
  void Write(Vec4 value) const;

  Vec4 Sample(const AnimationTrack& track, float time) const;
  Vec4 Blend(Vec4 from, Vec4 to, float t) const;

 private:
  void FindField(const AnimationTarget& target, const Object& object);
  Object& HoldingObject() const;

  AnimationTarget::Property _property;
  AnyRef _holder;  // The object, or the component of a field.
  const ValueType* _fieldType = nullptr;
  void* _field = nullptr;
  Vec4 _rest{0};
};

}  // namespace Engine
