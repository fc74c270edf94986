/*
 * Moves a camera to keyed poses, at once or over time along a keyed curve. The lists filled from
 * content are copied into maps in `OnCreate`, and look-ups by key find nothing before that. Both
 * kinds of move read the pose into a `Shot` and write shots to the camera. They share one routine
 * handle, so a new move ends the one before it.
 */
#include "foundation/util/CameraController.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/util/MathUtil.h"

using namespace Engine;

namespace Korvel::Util::SimpleCC {
namespace {

template <class Entry>
const Entry* Find(const std::map<std::string, Entry, std::less<>>& entries, std::string_view key) {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

struct Shot {
  void ApplyTo(Camera& camera) const {
    camera.Owner().SetPosition(position);
    camera.Owner().SetRotation(rotation);
    camera.fieldOfView = fieldOfView;
  }

  Vec3 position;
  Quat rotation;
  float fieldOfView;
};

// The pose object must not be null, which both public moves check first. The camera is asked only
// for the field of view that a pose without an `InfoCollector` lacks.
Shot ShotOf(const CameraController::CameraData& pose, const Camera& camera) {
  return {pose.PoseObject()->Position(), pose.PoseObject()->Rotation(),
          pose.InfoCollector ? pose.InfoCollector->FieldOfView() : camera.fieldOfView};
}

}  // namespace

void CameraInfo::Describe(Fields<CameraInfo>& field) { ENGINE_FIELDS(field, _fieldOfView); }

void CameraController::CameraData::Describe(Fields<CameraData>& field) {
  ENGINE_FIELDS(field, Key, Transform, InfoCollector);
}

void CameraController::Describe(Fields<CameraController>& field) {
  ENGINE_FIELDS(field, _camera, _cameraInfos, _curveInfos);
}

void CameraController::OnCreate() {
  // Assignment overwrites an earlier entry, which is what makes the later of two equal keys count.
  for (const CameraData& pose : _cameraInfos) _cameraInfoSet[pose.Key] = pose;
  for (const CurveData& curve : _curveInfos) _curveInfoSet[curve.Key] = curve;
}

Camera* CameraController::MovedCamera() const { return _camera ? _camera.Get() : Camera::Main(); }

const CameraController::CameraData* CameraController::GetCameraInfo(std::string_view key) const {
  return Find(_cameraInfoSet, key);
}

const CameraController::CurveData* CameraController::GetCurve(std::string_view type) const {
  return Find(_curveInfoSet, type);
}

void CameraController::CameraMoveToImmediate(std::string_view cameraKey) {
  const CameraData* pose = GetCameraInfo(cameraKey);
  if (!pose || !pose->PoseObject()) {
    return Log::Error("[CameraController.CameraMoveToImmediate] 해당 키 의 카메라 정보를 찾을 수 없습니다. {}",
                      cameraKey);
  }
  // A timed move still running would overwrite this pose on its next frame. An unknown key returns
  // above and leaves that move going.
  _coMoveTo.Stop();
  if (Camera* camera = MovedCamera()) ShotOf(*pose, *camera).ApplyTo(*camera);
}

void CameraController::CameraMoveTo(std::string_view cameraKey, std::string_view curveType, float duration) {
  constexpr std::string_view TAG = "[SimpleCameraController.CameraMoveTo]";
  const CameraData* pose = GetCameraInfo(cameraKey);
  if (!pose) return Log::Error("{} 해당 키 의 카메라 정보를 찾을 수 없습니다. key: {}", TAG, cameraKey);
  if (!pose->PoseObject()) {
    return Log::Error("{} 해당 키 의 Transform 정보를 찾을 수 없습니다. camera: {}", TAG, cameraKey);
  }
  const CurveData* curve = GetCurve(curveType);
  if (!curve || curve->Curve.IsEmpty()) {
    Log::Error("{} 해당 키 의 커브 정보를 찾을 수 없습니다. 카메라를 즉시 이동시킵니다. curve: {}", TAG, curveType);
    return CameraMoveToImmediate(cameraKey);
  }
  _coMoveTo.Stop();
  _coMoveTo = StartRoutine(Co_CameraMoveTo(*pose, curve->Curve, duration));
}

// Pose and curve are taken by value, so the routine holds its own copies across frames.
Routine CameraController::Co_CameraMoveTo(CameraData pose, Curve curve, float duration) {
  const Ref<Camera> camera = MovedCamera();
  if (!camera) co_return;
  const Shot from{camera->Owner().Position(), camera->Owner().Rotation(), camera->fieldOfView};
  // The target is read once, so a pose object that moves later is not followed.
  const Shot to = ShotOf(pose, *camera);

  // The camera is tested again after every wait. With a duration of 0 the body is skipped, so
  // nothing is divided by it.
  for (float timer = 0; camera && timer < duration; timer += Time::Delta()) {
    // At 0.5 of 2 seconds `t` is 0.25, and a field of view going from 60 to 40 stands at 55,
    // whatever the curve says. Clamping keeps the curve from overshooting either pose.
    const float t = timer / duration, eased = Clamp01(curve.Evaluate(t));
    const Shot now{Lerp(from.position, to.position, eased), MathUtil::Nlerp(from.rotation, to.rotation, eased),
                   Lerp(from.fieldOfView, to.fieldOfView, t)};
    now.ApplyTo(*camera);
    co_await NextFrame();
  }
  // Lands exactly on the target, even if the curve does not end at 1.
  if (camera) to.ApplyTo(*camera);
}

}  // namespace Korvel::Util::SimpleCC
