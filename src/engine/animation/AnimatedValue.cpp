/*
 * Binds one animation target to a live object or component field and moves its value in and out as
 * four numbers. The constructor finds the holder and remembers the rest value; Sample then turns a
 * track into a value, Blend mixes two of them and Write stores the result. Rest, Read, Sample and
 * Blend share one layout, with rotations as quaternions, while tracks give rotations as Euler
 * angles. Callers must check Exists before reading or writing.
 */
#include "engine/animation/AnimatedValue.h"

#include "engine/core/Description.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

using Property = AnimationTarget::Property;

Vec4 ToNumbers(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// Quat is built with w first, whereas the four numbers keep w last.
Quat ToRotation(Vec4 numbers) { return {numbers.w, numbers.x, numbers.y, numbers.z}; }

}  // namespace

AnimatedValue::AnimatedValue(const AnimationTarget& target, Object& root) : _property(target.property) {
  const Object* object = target.path.empty() ? &root : root.FindDescendant(target.path);
  if (!object) return;
  if (_property == Property::Field) {
    FindField(target, *object);
  } else {
    _holder = object;
  }
  if (Exists()) _rest = Read();
}

void AnimatedValue::FindField(const AnimationTarget& target, const Object& object) {
  for (const auto& component : object.Components()) {
    if (component->Type().name != target.component) continue;
    const RecordType::Field* field = component->Description().FindField(target.field);
    // A field without channels cannot be expressed in numbers. Leaving _holder empty makes Exists
    // false.
    if (!field || field->type->ChannelCount() == 0) return;
    _holder = component.get();
    _fieldType = field->type;
    _field = field->locate(component->Record());
    return;
  }
}

// Valid only for the object properties; for a field the holder is a component, and this cast would
// be wrong.
Object& AnimatedValue::HoldingObject() const { return *static_cast<Object*>(_holder.Target()); }

Vec4 AnimatedValue::Read() const {
  switch (_property) {
    case Property::Position: return {HoldingObject().LocalPosition(), 0};
    case Property::Rotation: return ToNumbers(HoldingObject().LocalRotation());
    case Property::Scale: return {HoldingObject().LocalScale(), 0};
    case Property::Active: return Vec4(HoldingObject().IsActiveSelf() ? 1 : 0);
    case Property::Field: break;
  }
  return _fieldType->GetChannels(_field);
}

void AnimatedValue::Write(Vec4 value) const {
  switch (_property) {
    case Property::Position: return HoldingObject().SetLocalPosition(Vec3(value));
    case Property::Rotation: return HoldingObject().SetLocalRotation(ToRotation(value));
    case Property::Scale: return HoldingObject().SetLocalScale(Vec3(value));
    case Property::Active: return HoldingObject().SetActive(value.x >= 0.5f);
    case Property::Field: break;
  }
  const Vec4 before = Read();
  _fieldType->SetChannels(_field, value);
  // Compares what the field really holds before and after, so a write that changes nothing does
  // not notify the component.
  if (Read() != before) static_cast<Component*>(_holder.Target())->OnFieldChanged();
}

Vec4 AnimatedValue::Sample(const AnimationTrack& track, float time) const {
  const Vec4 value = track.Evaluate(time);
  if (_property == Property::Rotation) {
    const Quat rotation = Euler(Vec3(value));
    // A relative rotation is applied on top of the rest rotation, in the parent's axes.
    return ToNumbers(track.IsRelative() ? rotation * ToRotation(_rest) : rotation);
  }
  if (!track.IsRelative()) return value;
  // A relative scale is a factor: 1.5 on a rest scale of 2 gives 3. Other values are offsets.
  return _property == Property::Scale ? _rest * value : _rest + value;
}

Vec4 AnimatedValue::Blend(Vec4 from, Vec4 to, float t) const {
  // A flag has no halfway value, so it takes its new state as soon as a fade begins.
  if (_property == Property::Active) return to;
  if (_property == Property::Rotation) return ToNumbers(Slerp(ToRotation(from), ToRotation(to), t));
  return Lerp(from, to, t);
}

}  // namespace Engine
