#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"
#include "foundation/tween/SimpleTransformInfo.h"
#include "foundation/util/NamedCurve.h"

namespace Korvel::Util::SimpleTF {

/// Moves any object between named poses. Its changes run side by side; stop one through its handle. A change that
/// cannot start logs why, and runs its callback at once. Of two poses or curves with one key, the later counts.
class SimpleTransformer2 final : public Engine::Component {
 public:
  using CurveInfo = NamedCurve;
  using Callback = std::function<void()>;

  /// What a change takes from a pose: its world position, world rotation and local scale. They combine with `|`.
  enum class EOption { Position = 1, Rotation = 2, Scale = 4 };
  /// When a flight advances.
  enum class EUpdateOption { Frame, PhysicsStep };

  static void Describe(Engine::Fields<SimpleTransformer2>& field);

  // Null or zero for an unknown key.
  Engine::Object* GetTransform(const std::string& key);
  Engine::Vec3 GetPosition(const std::string& key);
  Engine::Vec3 GetRotation(const std::string& key);
  Engine::Vec3 GetScale(const std::string& key);
  const Engine::Curve* GetCurve(const std::string& key);

  void ChangeImmediate(Engine::Object* target, EOption option, const std::string& endKey);
  /// From where the target stands. An end pose that moves meanwhile is followed; `isClamped` cuts off any overshoot.
  Engine::RoutineHandle Change(Engine::Object* target, EOption option, float duration, const std::string& endKey,
                               const std::string& curveKey, Callback doneCallback = {}, bool isClamped = true);
  Engine::RoutineHandle Change(Engine::Object* target, EOption option, float duration, const std::string& beginKey,
                               const std::string& endKey, const std::string& curveKey, Callback doneCallback = {},
                               bool isClamped = true);

  /// Flies the target along a quadratic Bézier curve that the middle pose bends.
  Engine::RoutineHandle ChangePositionBezier(Engine::Object* target, EUpdateOption updateOption, float duration,
                                             const std::string& middleKey, const std::string& endKey,
                                             const std::string& curveKey, Callback doneCallback = {});
  /// The same through random points of two boxes, of the given sizes, around the poses.
  Engine::RoutineHandle ChangeRangePositionBezier(Engine::Object* target, EUpdateOption updateOption, float duration,
                                                  const std::string& middleKey, Engine::Vec3 middleRange,
                                                  const std::string& endKey, Engine::Vec3 endRange,
                                                  const std::string& curveKey, Callback doneCallback = {});

  /// Throws the target in random level directions `shakingCount` times within `duration`, and then back where it was.
  /// The throws shrink from `maxRange` by `rangeRatio` each, or else grow toward it.
  void Shake(Engine::Object* target, float duration, int shakingCount, float maxRange, float rangeRatio, bool toSmall);

 private:
  /// A pose that a change needs, and what its error lines call it.
  struct Waypoint {
    std::string_view role;
    const std::string& key;
  };

  void InitSet();
  /// What stands in the way of a change; empty when nothing does.
  std::string FindFault(const Engine::Object* target, const std::vector<Waypoint>& poses, const std::string& curveKey);
  /// From the first of two poses, or else from the target.
  Engine::RoutineHandle StartChange(Engine::Object* target, EOption option, float duration,
                                    const std::vector<Waypoint>& poses, const std::string& curveKey,
                                    Callback doneCallback, bool isClamped);

  std::vector<Engine::Ref<SimpleTransformInfo>> _infos;
  std::vector<CurveInfo> _curves;

  bool _initedSet = false;
  std::unordered_map<std::string, Engine::Ref<SimpleTransformInfo>> _infoSet;
  std::unordered_map<std::string, Engine::Curve> _curveSet;
};

constexpr SimpleTransformer2::EOption operator|(SimpleTransformer2::EOption a, SimpleTransformer2::EOption b) {
  return static_cast<SimpleTransformer2::EOption>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Korvel::Util::SimpleTF
