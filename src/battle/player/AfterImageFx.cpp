/*
 * Draws a trail of frozen poses that change from one colour to another and vanish. PlayCapture
 * starts a routine that calls CreateAfterImage at intervals, which bakes the current models into a
 * mesh and stores it with a pooled material and its time of creation. After each update the
 * expired images are dropped and the rest are coloured by age and drawn. RefreshMeshes replaces
 * the models for later images, while those already baked stay as they were.
 */
#include "battle/player/AfterImageFx.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelRenderer.h"

using namespace Engine;

namespace Quorbit::Common {

void AfterImageFx::Describe(Fields<AfterImageFx>& field) {
  ENGINE_FIELDS(field, _originalMat, _matPoolingCount, _creationsCount, _creationsInterval, _leftTime, _matPropertyName,
                _matPropertyBeginColor, _matPropertyFinishColor, _skinnedRenderList, _meshFilterList);
  field.Action("PlayCapture", static_cast<void (AfterImageFx::*)()>(&AfterImageFx::PlayCapture));
}

void AfterImageFx::OnFirstFrame() {
  // The images need copies to be coloured without touching the original. With no original the pool
  // stays empty, and both capture and creation return at once.
  for (int i = 0; _originalMat && i < _matPoolingCount; ++i) _matList.push_back(_originalMat->Copy());
}

void AfterImageFx::RefreshMeshes(Models skinned, Models rigid) {
  _skinnedRenderList = std::move(skinned);
  _meshFilterList = std::move(rigid);
}

void AfterImageFx::PlayCapture(int count, float interval, float leftTime) {
  if (_matList.empty()) return;
  // The running burst is stopped first, or two routines would add images side by side.
  _coCapture.Stop();
  _coCapture = StartRoutine(
      Co_Capture(count, interval < 0 ? _creationsInterval : interval, leftTime < 0 ? _leftTime : leftTime));
}

// The first image comes at once, then one on the first frame past each interval.
Routine AfterImageFx::Co_Capture(int count, float interval, float leftTime) {
  // Starting at -100 lets the first check pass for intervals under 100 seconds. A count of 0 or
  // less makes no image.
  for (double last = -100; count > 0; co_await NextFrame()) {
    if (Time::Now() - last <= interval) continue;
    CreateAfterImage(leftTime);
    --count;
    last = Time::Now();
  }
}

// Goes round the pool, starting at index 0 because the last index begins at -1. With 32 materials
// the 33rd image takes the first one again, so the pool should be no smaller than the number of
// images alive together, or two will share a colour. The pool must not be empty here.
const std::shared_ptr<Material>& AfterImageFx::GetNextMaterial() {
  _lastUsedMatIndex = (_lastUsedMatIndex + 1) % static_cast<int>(_matList.size());
  return _matList[_lastUsedMatIndex];
}

void AfterImageFx::CreateAfterImage(float leftTime) {
  if (_matList.empty()) return;
  auto mesh = std::make_shared<Mesh>();
  // All live models go into one mesh, so an image is a single entry with a single material.
  for (const Models* models : {&_skinnedRenderList, &_meshFilterList}) {
    for (const ModelRenderer* model : *models) {
      if (model && model->IsLive()) model->BakeInto(*mesh);
    }
  }
  _datas.push_back({std::move(mesh), GetNextMaterial(), Time::Now(), leftTime});
}

void AfterImageFx::OnAfterUpdate() {
  const auto ageOf = [](const MeshData& image) { return static_cast<float>(Time::Now() - image.CreatedAt); };
  // Expired images go before the drawing, so the ages below do not exceed their lifetimes.
  std::erase_if(_datas, [&ageOf](const MeshData& image) { return ageOf(image) > image.LeftTime; });
  for (const MeshData& image : _datas) {
    // With a lifetime of 0.5, an image aged 0.25 is halfway between the two colours.
    const float faded = InverseLerp(0, image.LeftTime, ageOf(image));
    if (image.Mat->HasProperty(_matPropertyName))
      image.Mat->SetColor(_matPropertyName, Lerp(_matPropertyBeginColor, _matPropertyFinishColor, faded));
    // The identity matrix keeps the image where it was baked, however the owner moves on.
    DrawMeshThisFrame(image.Mesh, Mat4(1), image.Mat, Owner().GetLayer());
  }
}

}  // namespace Quorbit::Common
