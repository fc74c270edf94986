#pragma once

#include <memory>
#include <span>

#include "engine/core/Event.h"
#include "engine/render/Bitmap.h"

namespace Engine {

class Batch;
class Camera;
class Material;
class Object;
struct View;

/// The door to drawing. Everything in this folder also works without a GPU context, and then draws nothing;
/// drawing never changes a run.
namespace Graphics {

struct Statistics {
  int triangles = 0;
  int drawCalls = 0;
};

/// Registers this folder's components, assets and file types.
void Register();

/// For the host, once an OpenGL ES 3.0 context with a depth buffer is current. It needs no multisampling: on a real
/// GPU edges are smoothed here.
void Start();
/// For the host, before the context goes.
void Stop();
/// Whether there is a context. A host that makes one only on demand is asked for it through `OnContextNeeded`.
bool EnsureStarted();
/// Whether there is a context, without asking for one.
bool IsStarted();
/// Draws out of sight, under each of the scene's cameras that draw to the screen, a triangle in each of the materials,
/// and the sky. The driver then has its programs for them before the scene's first frame, which would otherwise wait
/// while it makes them all.
void Rehearse(const Object& scene, std::span<const std::shared_ptr<Material>> materials);
Event<>& OnContextNeeded();

/// For the host, drawing or not: the window's size in pixels, and the part of it that shows the game.
void SetViewport(int windowWidth, int windowHeight, PixelRect viewport);
PixelRect Viewport();

/// Draws every enabled camera, then what lies over the screen, into the context's own framebuffer.
void DrawFrame();
/// Draws one camera into its target, or onto the screen.
void DrawCamera(const Camera& camera);
/// Waits until the GPU has drawn all it was given.
void Finish();
/// The whole window, as `DrawFrame` left it.
Bitmap ReadFrame();
/// Of the last frame drawn.
Statistics LastFrame();

/// Raised for each camera, to add flat geometry that stands in the world. It is drawn after everything else there.
Event<const View&, Batch&>& OnDrawWorldOverlay();
/// Raised once a frame, to add what lies over the screen.
Event<Batch&>& OnDrawScreenOverlay();

}  // namespace Graphics
}  // namespace Engine
