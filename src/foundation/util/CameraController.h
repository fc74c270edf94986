#pragma once

#include <map>
#include <vector>

#include "engine/scene/Object.h"
#include "foundation/util/NamedCurve.h"

namespace Engine {
class Camera;
}

namespace Korvel::Util::SimpleCC {

/// Gives a camera pose its field of view.
class CameraInfo final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<CameraInfo>& field);

  float FieldOfView() const { return _fieldOfView; }

 private:
  float _fieldOfView = 60;
};

/// Moves a camera to named poses in the scene. Of two poses or curves with one key, the later counts.
class CameraController final : public Engine::Component {
 public:
  struct CameraData {
    static void Describe(Engine::Fields<CameraData>& field);

    /// The object of the `InfoCollector`, or else the `Transform`.
    Engine::Object* PoseObject() const { return InfoCollector ? &InfoCollector->Owner() : Transform.Get(); }

    std::string Key;
    Engine::Ref<Engine::Object> Transform;
    Engine::Ref<CameraInfo> InfoCollector;  // Without one, the field of view is left as it is.
  };
  using CurveData = NamedCurve;

  static void Describe(Engine::Fields<CameraController>& field);

  void CameraMoveToImmediate(std::string_view cameraKey);
  /// Position and rotation follow the curve; the field of view changes evenly. Without the curve it moves at once.
  void CameraMoveTo(std::string_view cameraKey, std::string_view curveType, float duration);

  const CameraData* GetCameraInfo(std::string_view key) const;
  const CurveData* GetCurve(std::string_view type) const;

  void OnCreate() override;

 private:
  Engine::Camera* MovedCamera() const;
  Engine::Routine Co_CameraMoveTo(CameraData pose, Engine::Curve curve, float duration);

  Engine::Ref<Engine::Camera> _camera;  // Without one, the main camera.
  std::vector<CameraData> _cameraInfos;
  std::vector<CurveData> _curveInfos;
  std::map<std::string, CameraData, std::less<>> _cameraInfoSet;
  std::map<std::string, CurveData, std::less<>> _curveInfoSet;
  Engine::RoutineHandle _coMoveTo;
};

}  // namespace Korvel::Util::SimpleCC
