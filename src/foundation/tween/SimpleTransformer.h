#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "foundation/tween/SimpleTransformInfo.h"
#include "foundation/util/NamedCurve.h"

namespace Korvel::Util::SimpleTF {

/// Moves one fixed target to named poses, a property at a time. A change replaces the running one of its kind
/// (position, rotation or scale), and never passes its end. Of two poses or curves with one key, the first counts.
class SimpleTransformer final : public Engine::Component {
 public:
  using CurveInfo = NamedCurve;

  static void Describe(Engine::Fields<SimpleTransformer>& field);

  void ChangePositionImmediate(std::string_view key);
  void ChangeLocalPositionImmediate(std::string_view key);
  void ChangeRotationImmediate(std::string_view key);
  void ChangeLocalRotationImmediate(std::string_view key);
  void ChangeLocalScaleImmediate(std::string_view key);

  /// Both ends of a timed change are fixed by the call, before its delay.
  void ChangePosition(std::string_view infoKey, std::string_view curveKey, float delay, float duration);
  void ChangeLocalPosition(std::string_view infoKey, std::string_view curveKey, float delay, float duration);
  void ChangeRotation(std::string_view infoKey, std::string_view curveKey, float delay, float duration);
  void ChangeLocalRotation(std::string_view infoKey, std::string_view curveKey, float delay, float duration);
  void ChangeLocalScale(std::string_view infoKey, std::string_view curveKey, float delay, float duration);

 private:
  template <class Value>
  struct Property {
    std::string_view operation;
    Value (Engine::Object::*get)() const;
    void (Engine::Object::*set)(Value);
    Engine::RoutineHandle SimpleTransformer::*running;
  };
  static const Property<Engine::Vec3> POSITION, LOCAL_POSITION, LOCAL_SCALE;
  static const Property<Engine::Quat> ROTATION, LOCAL_ROTATION;

  /// Null, with an error line, when there is no target or no such pose.
  const Engine::Object* FindPose(std::string_view operation, std::string_view key) const;
  void Jump(const auto& property, std::string_view key);
  void Tween(const auto& property, std::string_view infoKey, std::string_view curveKey, float delay, float duration);
  template <class Value>
  Engine::Routine Co_Change(Property<Value> property, Value end, Engine::Curve curve, float delay, float duration);

  Engine::Ref<Engine::Object> _target;
  std::vector<Engine::Ref<SimpleTransformInfo>> _infos;
  std::vector<CurveInfo> _curves;
  Engine::RoutineHandle _coChangePosition, _coChangeRotataion, _coChangeScale;
};

}  // namespace Korvel::Util::SimpleTF
