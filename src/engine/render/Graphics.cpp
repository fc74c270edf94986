/*
 * Holds the one painter that exists while there is a context, and feeds it the scene. For each
 * camera a view is turned into a draw list and an overlay batch, which the painter draws at once.
 * Both are shared by the whole file and refilled per camera, so one camera must be painted before
 * the next is collected. `Start` makes the painter and `Stop` drops it; drawing without one does
 * nothing.
 */
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include "engine/core/Time.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// A mesh that is shown for one frame.
struct Guest {
  std::shared_ptr<const Mesh> mesh;
  Mat4 matrix;
  std::shared_ptr<Material> material;
  Layer layer;
};

std::optional<Painter> painter;
int windowWidth = 540, windowHeight = 960;
PixelRect viewport{0, 0, windowWidth, windowHeight};
DrawList drawList;
Batch overlay;
std::vector<Guest> guests;
int64_t guestsFrame = 0;

// The first access in a new frame, be it to add or to draw, drops the guests of the last one. With
// 7 stored and frame 8 running, the exchange yields 7 and the list is emptied; the next call
// yields 8 and keeps it, so several cameras show the same guests.
std::vector<Guest>& GuestsOfThisFrame() {
  if (std::exchange(guestsFrame, Time::Frame()) != Time::Frame()) guests.clear();
  return guests;
}

/// A software rasteriser takes megabytes from the heap in each frame and gives them back. Returned to the system, they
/// would be faulted in anew every time, which costs several times as much as the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
  constexpr int MEGABYTE = 1 << 20;
  // Blocks below 16 MB come from the heap, since a block mapped on its own goes back to the system
  // as soon as it is freed. Up to 128 MB free at the heap's top then stays with the process.
  mallopt(M_TRIM_THRESHOLD, 128 * MEGABYTE);
  mallopt(M_MMAP_THRESHOLD, 16 * MEGABYTE);
#endif
}

void Collect(const View& view) {
  drawList.Begin(view);
  Renderer::All().ForEach([&](const Renderer& renderer) {
    if (view.layers.Has(renderer.Owner().GetLayer()) && view.Sees(renderer.Bounds())) renderer.Draw(drawList);
  });
  for (const auto& [mesh, matrix, material, layer] : GuestsOfThisFrame()) {
    if (view.layers.Has(layer)) drawList.AddMesh(*mesh, *material, {&matrix, 1}, mesh->Bounds().Transformed(matrix));
  }
  // The batch still holds the last camera's geometry, or the screen's, which must not show up in
  // this view.
  overlay.Clear();
  Graphics::OnDrawWorldOverlay().Raise(view, overlay);
}

}  // namespace

Painter* Painter::Current() { return painter ? &*painter : nullptr; }

void DrawMeshThisFrame(std::shared_ptr<const Mesh> mesh, const Mat4& matrix, std::shared_ptr<Material> material,
                       Layer layer) {
  if (mesh && material) GuestsOfThisFrame().push_back({std::move(mesh), matrix, std::move(material), layer});
}

namespace Graphics {

void Start() {
  KeepFreedMemory();
  painter.emplace();
}

void Stop() {
  // The count is raised first, so names of the old context no longer pass for existing while the
  // painter is torn down.
  GpuName::ForgetAll();
  painter.reset();
}

bool EnsureStarted() {
  // A listener may call `Start` during the event, so the painter is looked at again afterwards.
  if (!painter) OnContextNeeded().Raise();
  return painter.has_value();
}

bool IsStarted() { return painter.has_value(); }

void Rehearse(const Object& scene, std::span<const std::shared_ptr<Material>> materials) {
  if (!painter) return;
  Mesh triangle;
  triangle.vertices = {{.normal = {0, 0, 1}},
                       {.position = {1, 0, 0}, .normal = {0, 0, 1}},
                       {.position = {0, 1, 0}, .normal = {0, 0, 1}}};
  triangle.indices = {0, 1, 2};
  const Mat4 place{1};
  RenderTarget target(1, 1);
  // Inactive cameras count too, as they may be switched on later. The materials must not be null.
  for (const Camera* camera : scene.GetAllInChildren<Camera>(Object::Include::Inactive)) {
    if (camera->target) continue;
    View view = camera->GetView();
    view.size = target.Size();
    DrawList list;
    list.Begin(view);
    for (const auto& material : materials) list.AddMesh(triangle, *material, {&place, 1}, triangle.Bounds());
    painter->PaintWorld(list, {&target, camera->background, Light::Active(), camera->Owner().Get<Fog>()});
  }
}

void SetViewport(int width, int height, PixelRect area) {
  windowWidth = width;
  windowHeight = height;
  viewport = area;
}

PixelRect Viewport() { return viewport; }

void DrawCamera(const Camera& camera) {
  if (!painter) return;
  const Fog* fog = camera.Owner().Get<Fog>();
  if (fog && !fog->IsLive()) fog = nullptr;
  View view = camera.GetView();
  // Fog that is opaque at its thick end hides what lies beyond `distanceEnd`, so the view need not
  // go further: a reach of 100 with fog ending at 60 becomes 60.
  if (fog && fog->DistanceBank().thick.a >= 1) view.reach = std::min(view.reach, fog->distanceEnd);
  Collect(view);
  painter->PaintWorld(drawList, {camera.target.get(), camera.background, Light::Active(), fog, &overlay});
}

void DrawFrame() {
  // The context is asked for last, so an empty viewport never makes a host create one.
  if (viewport.width <= 0 || viewport.height <= 0 || !EnsureStarted()) return;
  painter->BeginFrame(windowWidth, windowHeight, viewport);
  // The list is read anew at each step, so no iterator is held while overlay listeners run inside
  // `DrawCamera`.
  for (size_t i = 0; i < Camera::All().size(); ++i) DrawCamera(*Camera::All()[i]);
  overlay.Clear();
  OnDrawScreenOverlay().Raise(overlay);
  painter->PaintScreen(overlay);
  painter->EndFrame();
}

void Finish() {
  if (painter) glFinish();
}

Bitmap ReadFrame() { return painter ? painter->ReadFrame() : Bitmap(); }
Statistics LastFrame() { return painter ? painter->statistics : Statistics(); }

Event<>& OnContextNeeded() {
  // Made at the first call, so listeners can be added during static initialisation in whatever
  // order files come.
  static Event<> event;
  return event;
}

Event<const View&, Batch&>& OnDrawWorldOverlay() {
  static Event<const View&, Batch&> event;
  return event;
}

Event<Batch&>& OnDrawScreenOverlay() {
  static Event<Batch&> event;
  return event;
}

}  // namespace Graphics
}  // namespace Engine
