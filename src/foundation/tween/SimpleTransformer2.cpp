#include "foundation/tween/SimpleTransformer2.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/util/MathUtil.h"

using namespace Engine;

namespace Korvel::Util::SimpleTF {
namespace {

using Callback = SimpleTransformer2::Callback;
using EOption = SimpleTransformer2::EOption;
using EUpdateOption = SimpleTransformer2::EUpdateOption;

bool Has(EOption option, EOption wanted) { return (option | wanted) == option; }

Pose PoseOf(const Object& object) { return {object.Position(), object.Rotation(), object.LocalScale()}; }

void Apply(Object& target, EOption option, const Pose& pose) {
  if (Has(option, EOption::Position)) target.SetPosition(pose.position);
  if (Has(option, EOption::Rotation)) target.SetRotation(pose.rotation);
  if (Has(option, EOption::Scale)) target.SetLocalScale(pose.scale);
}

Pose Blend(const Pose& from, const Pose& to, float t) {
  return {LerpUnclamped(from.position, to.position, t), MathUtil::Nlerp(from.rotation, to.rotation, t),
          LerpUnclamped(from.scale, to.scale, t)};
}

/// A random point of a box of that size around the origin.
Vec3 Jitter(Vec3 range) {
  for (int axis = 0; axis < 3; ++axis) range[axis] *= Random::Shared().Range(-0.5f, 0.5f);
  return range;
}

Vec3 LerpBezier(Vec3 start, Vec3 middle, Vec3 end, float delta) {
  return MathUtil::Calc_Bezier(start, middle, end, delta);
}

float CalcShakeToLargeRange(float range, float ratio, int count) {
  return range * static_cast<float>(std::pow(ratio, std::max(count, 0)));
}

RoutineHandle Refuse(std::string_view operation, std::string_view fault, const Callback& doneCallback) {
  Log::Error("[SimpleTransformer2.{}] {}", operation, fault);
  if (doneCallback) doneCallback();
  return {};
}

/// What a change needs, whichever properties it moves.
struct Tween {
  Ref<Object> target;
  float duration;
  Pose begin;
  Ref<Object> end;
  Curve curve;
  Callback doneCallback;
  bool isClamped;
};

/// The routine that moves one set of properties.
struct ChangeRoutine {
  Routine operator()(Tween tween) const {
    const Ref<Object> target = tween.target, end = tween.end;
    for (float timer = 0; target && end && timer < tween.duration; timer += Time::Delta()) {
      const float value = tween.curve.Evaluate(timer / tween.duration);
      Apply(*target, properties, Blend(tween.begin, PoseOf(*end), tween.isClamped ? Clamp01(value) : value));
      co_await NextFrame();
    }
    if (target && end) Apply(*target, properties, PoseOf(*end));
    if (tween.doneCallback) tween.doneCallback();
  }

  EOption properties;
};

constexpr ChangeRoutine Co_ChangeAll{EOption::Position | EOption::Rotation | EOption::Scale};
constexpr ChangeRoutine Co_ChangePositionAndRotation{EOption::Position | EOption::Rotation};
constexpr ChangeRoutine Co_ChangePositionAndScale{EOption::Position | EOption::Scale};
constexpr ChangeRoutine Co_ChangeRotationAndScale{EOption::Rotation | EOption::Scale};
constexpr ChangeRoutine Co_ChangePosition{EOption::Position};
constexpr ChangeRoutine Co_ChangeRotation{EOption::Rotation};
constexpr ChangeRoutine Co_ChangeScale{EOption::Scale};

/// The one that covers most of the option; null when that names no property.
const ChangeRoutine* RoutineFor(EOption option) {
  for (const ChangeRoutine* routine :
       {&Co_ChangeAll, &Co_ChangePositionAndRotation, &Co_ChangePositionAndScale, &Co_ChangeRotationAndScale,
        &Co_ChangePosition, &Co_ChangeRotation, &Co_ChangeScale}) {
    if (Has(option, routine->properties)) return routine;
  }
  return nullptr;
}

Routine Co_ChangePositionBezier(Ref<Object> target, EUpdateOption updateOption, float duration, Vec3 middle, Vec3 end,
                                Curve curve, Callback doneCallback) {
  const bool isByFrame = updateOption == EUpdateOption::Frame;
  const Vec3 start = target->Position();
  for (float timer = 0; target && timer < duration; timer += isByFrame ? Time::Delta() : Time::PhysicsStep()) {
    target->SetPosition(LerpBezier(start, middle, end, curve.Evaluate(timer / duration)));
    const Wait nextStep = isByFrame ? NextFrame() : NextPhysicsStep();
    co_await nextStep;
  }
  if (target) target->SetPosition(end);
  if (doneCallback) doneCallback();
}

Routine Co_Slide(Ref<Object> target, Vec3 to, float duration) {
  const Vec3 from = target->Position();
  for (float timer = 0; target && timer < duration; timer += Time::Delta()) {
    target->SetPosition(Lerp(from, to, timer / duration));
    co_await NextFrame();
  }
  if (target) target->SetPosition(to);
}

Routine Co_Shake(Ref<Object> target, float duration, int count, float maxRange, float rangeRatio, bool toSmall) {
  const float interval = duration / static_cast<float>(count);
  const Vec3 origin = target->Position();
  for (int leg = 0; target && leg < count; ++leg) {
    const float range = CalcShakeToLargeRange(maxRange, rangeRatio, toSmall ? leg : count - leg);
    const Vec3 direction = AngleAxis(Random::Shared().Range(0.0f, 360.0f), UP) * RIGHT;
    co_await Co_Slide(target, origin + range * direction, interval);
  }
  if (target) co_await Co_Slide(target, origin, interval);
}

}  // namespace

void SimpleTransformer2::Describe(Fields<SimpleTransformer2>& field) { ENGINE_FIELDS(field, _infos, _curves); }

void SimpleTransformer2::InitSet() {
  if (std::exchange(_initedSet, true)) return;
  for (SimpleTransformInfo* info : _infos) {
    if (info) _infoSet[info->Key] = info;
  }
  for (const CurveInfo& curve : _curves) _curveSet[curve.Key] = curve.Curve;
}

Object* SimpleTransformer2::GetTransform(const std::string& key) {
  InitSet();
  const auto entry = _infoSet.find(key);
  return !key.empty() && entry != _infoSet.end() && entry->second ? &entry->second->Owner() : nullptr;
}

Vec3 SimpleTransformer2::GetPosition(const std::string& key) {
  const Object* pose = GetTransform(key);
  return pose ? pose->Position() : Vec3(0);
}

Vec3 SimpleTransformer2::GetRotation(const std::string& key) {
  const Object* pose = GetTransform(key);
  return pose ? EulerAngles(pose->Rotation()) : Vec3(0);
}

Vec3 SimpleTransformer2::GetScale(const std::string& key) {
  const Object* pose = GetTransform(key);
  return pose ? pose->LocalScale() : Vec3(0);
}

const Curve* SimpleTransformer2::GetCurve(const std::string& key) {
  InitSet();
  const auto entry = _curveSet.find(key);
  return !key.empty() && entry != _curveSet.end() ? &entry->second : nullptr;
}

std::string SimpleTransformer2::FindFault(const Object* target, const std::vector<Waypoint>& poses,
                                          const std::string& curveKey) {
  if (!target) return "타겟을 찾을 수 없습니다.";
  for (const auto& [role, key] : poses) {
    if (key.empty()) return fmt::format("{} 정보의 키가 없습니다.", role);
  }
  if (curveKey.empty()) return "커브 정보의 키가 없습니다.";
  for (const auto& [role, key] : poses) {
    if (!GetTransform(key)) return fmt::format("{} 정보를 찾을 수 없습니다. key: {}", role, key);
  }
  return GetCurve(curveKey) ? "" : "커브 정보를 찾을 수 없습니다. key: " + curveKey;
}

void SimpleTransformer2::ChangeImmediate(Object* target, EOption option, const std::string& endKey) {
  constexpr std::string_view TAG = "[SimpleTransformer2.ChangeImmediate]";
  if (!target) return Log::Error("{} 타겟을 찾을 수 없습니다.", TAG);
  if (endKey.empty()) return Log::Error("{} 변경할 정보의 키가 없습니다.", TAG);
  const Object* pose = GetTransform(endKey);
  if (!pose) return Log::Error("{} 해당 키의 정보를 찾을 수 없습니다. key: {}", TAG, endKey);
  Apply(*target, option, PoseOf(*pose));
}

RoutineHandle SimpleTransformer2::Change(Object* target, EOption option, float duration, const std::string& endKey,
                                         const std::string& curveKey, Callback doneCallback, bool isClamped) {
  return StartChange(target, option, duration, {{"끝", endKey}}, curveKey, std::move(doneCallback), isClamped);
}

RoutineHandle SimpleTransformer2::Change(Object* target, EOption option, float duration, const std::string& beginKey,
                                         const std::string& endKey, const std::string& curveKey, Callback doneCallback,
                                         bool isClamped) {
  return StartChange(target, option, duration, {{"시작", beginKey}, {"끝", endKey}}, curveKey, std::move(doneCallback),
                     isClamped);
}

RoutineHandle SimpleTransformer2::StartChange(Object* target, EOption option, float duration,
                                              const std::vector<Waypoint>& poses, const std::string& curveKey,
                                              Callback doneCallback, bool isClamped) {
  const std::string fault = FindFault(target, poses, curveKey);
  if (!fault.empty()) return Refuse("Change", fault, doneCallback);
  const ChangeRoutine* routine = RoutineFor(option);
  if (!routine) {
    return Refuse("Change", fmt::format("해당 옵션을 실행할 수 없습니다. option: {}", static_cast<int>(option)),
                  doneCallback);
  }

  const Object* begin = poses.size() > 1 ? GetTransform(poses.front().key) : target;
  return StartRoutine((*routine)({target, duration, PoseOf(*begin), GetTransform(poses.back().key), *GetCurve(curveKey),
                                  std::move(doneCallback), isClamped}));
}

RoutineHandle SimpleTransformer2::ChangePositionBezier(Object* target, EUpdateOption updateOption, float duration,
                                                       const std::string& middleKey, const std::string& endKey,
                                                       const std::string& curveKey, Callback doneCallback) {
  return ChangeRangePositionBezier(target, updateOption, duration, middleKey, Vec3(0), endKey, Vec3(0), curveKey,
                                   std::move(doneCallback));
}

RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(Object* target, EUpdateOption updateOption, float duration,
                                                            const std::string& middleKey, Vec3 middleRange,
                                                            const std::string& endKey, Vec3 endRange,
                                                            const std::string& curveKey, Callback doneCallback) {
  const std::string fault = FindFault(target, {{"중간", middleKey}, {"끝", endKey}}, curveKey);
  if (!fault.empty()) return Refuse("ChangeBezier", fault, doneCallback);

  const Vec3 middle = GetPosition(middleKey) + Jitter(middleRange);
  const Vec3 end = GetPosition(endKey) + Jitter(endRange);
  return StartRoutine(Co_ChangePositionBezier(target, updateOption, duration, middle, end, *GetCurve(curveKey),
                                              std::move(doneCallback)));
}

void SimpleTransformer2::Shake(Object* target, float duration, int shakingCount, float maxRange, float rangeRatio,
                               bool toSmall) {
  if (target && shakingCount > 0) StartRoutine(Co_Shake(target, duration, shakingCount, maxRange, rangeRatio, toSmall));
}

}  // namespace Korvel::Util::SimpleTF
