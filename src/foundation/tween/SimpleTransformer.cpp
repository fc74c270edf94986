#include "foundation/tween/SimpleTransformer.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/util/MathUtil.h"

using namespace Engine;

namespace Korvel::Util::SimpleTF {
namespace {

using Self = SimpleTransformer;

Vec3 Blend(Vec3 from, Vec3 to, float t) { return Lerp(from, to, t); }
Quat Blend(Quat from, Quat to, float t) { return MathUtil::Nlerp(from, to, Clamp01(t)); }

void Report(std::string_view operation, std::string_view fault, std::string_view key = {}) {
  Log::Error("[SimpleTF.SimpleTransformer.{}] {}{}", operation, fault, key);
}

}  // namespace

const Self::Property<Vec3> Self::POSITION{"ChangePosition", &Object::Position, &Object::SetPosition,
                                          &Self::_coChangePosition};
const Self::Property<Vec3> Self::LOCAL_POSITION{"ChangeLocalPosition", &Object::LocalPosition,
                                                &Object::SetLocalPosition, &Self::_coChangePosition};
const Self::Property<Vec3> Self::LOCAL_SCALE{"ChangeLocalScale", &Object::LocalScale, &Object::SetLocalScale,
                                             &Self::_coChangeScale};
const Self::Property<Quat> Self::ROTATION{"ChangeRotation", &Object::Rotation, &Object::SetRotation,
                                          &Self::_coChangeRotataion};
const Self::Property<Quat> Self::LOCAL_ROTATION{"ChangeLocalRotation", &Object::LocalRotation,
                                                &Object::SetLocalRotation, &Self::_coChangeRotataion};

void SimpleTransformer::Describe(Fields<SimpleTransformer>& field) { ENGINE_FIELDS(field, _target, _infos, _curves); }

const Object* SimpleTransformer::FindPose(std::string_view operation, std::string_view key) const {
  if (!_target) {
    Report(operation, "타겟이 지정되지 않았습니다.");
    return nullptr;
  }
  for (const SimpleTransformInfo* info : _infos) {
    if (info && info->Key == key) return &info->Owner();
  }
  Report(operation, "해당 키의 정보를 찾을 수 없습니다. key: ", key);
  return nullptr;
}

void SimpleTransformer::Jump(const auto& property, std::string_view key) {
  const Object* pose = FindPose(fmt::format("{}Immediate", property.operation), key);
  if (!pose) return;
  (this->*property.running).Stop();
  (*_target.*property.set)((pose->*property.get)());
}

void SimpleTransformer::Tween(const auto& property, std::string_view infoKey, std::string_view curveKey, float delay,
                              float duration) {
  const Object* pose = FindPose(property.operation, infoKey);
  if (!pose) return;
  const auto curve = std::ranges::find(_curves, curveKey, &CurveInfo::Key);
  if (curve == _curves.end()) return Report(property.operation, "해당 키의 커브를 찾을 수 없습니다. key: ", curveKey);

  RoutineHandle& running = this->*property.running;
  running.Stop();
  running = StartRoutine(Co_Change(property, (pose->*property.get)(), curve->Curve, delay, duration));
}

template <class Value>
Routine SimpleTransformer::Co_Change(Property<Value> property, Value end, Curve curve, float delay, float duration) {
  const Value begin = (*_target.*property.get)();
  if (delay > 0) co_await Seconds(delay);
  for (float timer = 0; _target && timer < duration; timer += Time::Delta()) {
    (*_target.*property.set)(Blend(begin, end, curve.Evaluate(timer / duration)));
    co_await NextFrame();
  }
  if (_target) (*_target.*property.set)(end);
}

void SimpleTransformer::ChangePositionImmediate(std::string_view key) { Jump(POSITION, key); }
void SimpleTransformer::ChangeLocalPositionImmediate(std::string_view key) { Jump(LOCAL_POSITION, key); }
void SimpleTransformer::ChangeRotationImmediate(std::string_view key) { Jump(ROTATION, key); }
void SimpleTransformer::ChangeLocalRotationImmediate(std::string_view key) { Jump(LOCAL_ROTATION, key); }
void SimpleTransformer::ChangeLocalScaleImmediate(std::string_view key) { Jump(LOCAL_SCALE, key); }

void SimpleTransformer::ChangePosition(std::string_view infoKey, std::string_view curveKey, float delay,
                                       float duration) {
  Tween(POSITION, infoKey, curveKey, delay, duration);
}
void SimpleTransformer::ChangeLocalPosition(std::string_view infoKey, std::string_view curveKey, float delay,
                                            float duration) {
  Tween(LOCAL_POSITION, infoKey, curveKey, delay, duration);
}
void SimpleTransformer::ChangeRotation(std::string_view infoKey, std::string_view curveKey, float delay,
                                       float duration) {
  Tween(ROTATION, infoKey, curveKey, delay, duration);
}
void SimpleTransformer::ChangeLocalRotation(std::string_view infoKey, std::string_view curveKey, float delay,
                                            float duration) {
  Tween(LOCAL_ROTATION, infoKey, curveKey, delay, duration);
}
void SimpleTransformer::ChangeLocalScale(std::string_view infoKey, std::string_view curveKey, float delay,
                                         float duration) {
  Tween(LOCAL_SCALE, infoKey, curveKey, delay, duration);
}

}  // namespace Korvel::Util::SimpleTF
