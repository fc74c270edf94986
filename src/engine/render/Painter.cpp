/*
 * Draws a frame as a row of OpenGL passes. `BeginFrame` readies the surface, `PaintWorld` and
 * `PaintScreen` each run a pass, and `EndFrame` brings multisampled pixels to the window; without
 * multisampling the screen passes draw straight into framebuffer 0. A pass prepares its textures,
 * binds a surface, sets `_view`, `_hasDepth` and `_hasFog`, and only then draws, because the
 * helpers read these fields instead of taking them as arguments. GL state carries over from draw
 * to draw, so each helper sets what it depends on.
 */
#include "engine/render/Painter.h"

#include <GLES3/gl3.h>
// The extensions need the types of the header above.
#include <utility>

#include <GLES2/gl2ext.h>

#include "engine/render/Backdrop.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

using Shaders::Input;

constexpr int EDGE_SAMPLES = 4;
constexpr float ANISOTROPY = 8;
constexpr Color BORDER = Color::FromRgb(0x15112E);  // Beside the game in a wide window.
// Parts of the renderer's name that mark drawing on the CPU, for which multisampling and
// anisotropic filtering stay off.
constexpr std::string_view SOFTWARE_RENDERERS[] = {"llvmpipe", "softpipe", "SwiftShader"};

// `glGetString` gives null on failure, which counts as no mention. The search is for a plain
// substring and minds the case.
bool Mentions(GLenum subject, std::string_view word) {
  const auto* text = reinterpret_cast<const char*>(glGetString(subject));
  return text && std::string_view(text).find(word) != std::string_view::npos;
}

void Switch(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

/// Sets how a draw joins the picture, and gives the features that takes.
unsigned UseBlend(Blend blend) {
  // Solid draws write depth. The others only test it, so that a see-through surface does not hide
  // what is painted behind it later.
  Switch(GL_BLEND, !IsSolid(blend));
  glDepthMask(IsSolid(blend));
  if (blend == Blend::Opaque) return 0;
  return blend == Blend::Cutout ? Shaders::CUTOUT : Shaders::SEE_THROUGH;
}

// The blend function keeps one minus the source's alpha of what is there: alpha 0 adds to the
// picture, alpha 1 replaces it. The shader gets this factor as `coverage`.
float CoverageOf(Blend blend) { return blend == Blend::Additive ? 0 : 1; }

void Clear(GLbitfield buffers, Color color) {
  // `glClear` obeys the depth mask, which the last see-through draw leaves off.
  glDepthMask(GL_TRUE);
  // Multiplied by alpha, to agree with the blend function, which takes source colors as they are.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(buffers);
}

/// Targets are drawn upside down, so that their first row is the top one as in every other texture.
Mat4 FlippedUnless(bool isOnScreen) { return Pose{.scale = {1, isOnScreen ? 1 : -1, 1}}.Matrix(); }

// Replaces the whole store, and leaves the buffer bound to `kind`; the inputs that are set
// afterwards read from the vertex buffer bound here.
template <class T>
void Refill(GLenum kind, GpuName& buffer, const std::vector<T>& contents) {
  glBindBuffer(kind, buffer.Get());
  glBufferData(kind, contents.size() * sizeof(T), contents.data(), GL_STREAM_DRAW);
}

}  // namespace

// Joins the indices of all runs end to end in the order of `runs`, and `PaintRuns` finds each run
// by adding up the lengths before it. `runs` is only a span, so what it points to must stay as it
// is until the painting is over.
void Painter::Stream::Upload(Batch& batch) {
  using Vertex = Batch::Vertex;
  runs = batch.SortedRuns();
  // The old buffers may stay, since without runs nothing is drawn from them.
  if (runs.empty()) return;
  indices.clear();
  for (const Batch::Run& run : runs) indices.insert(indices.end(), run.indices.begin(), run.indices.end());
  // Bound first, because the vertex array records both the index buffer and the inputs.
  glBindVertexArray(vertexArray.Get());
  Refill(GL_ARRAY_BUFFER, vertexBuffer, batch.Vertices());
  Refill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
  Shaders::SetInputs(0, sizeof(Vertex),
                     {{3, Input::Float, offsetof(Vertex, position)},
                      {2, Input::Float, offsetof(Vertex, uv)},
                      {4, Input::Byte, offsetof(Vertex, color)},
                      {4, Input::Byte, offsetof(Vertex, outlineColor)},
                      {3, Input::Float, offsetof(Vertex, edge)}});
}

// Gives new storage to the same GL names, and leaves the framebuffer bound. With 0 samples there
// is no depth buffer, as such a sheet only receives a copy of the colors.
void Painter::Sheet::Allocate(int width, int height, int samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
  const auto attach = [&](GpuName& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
  };
  attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  if (samples > 0) attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

// Needs a current context, which it asks for its abilities. The blend and depth functions set here
// hold for all later passes; nothing below changes them.
Painter::Painter() {
  const bool isSoftware = std::any_of(std::begin(SOFTWARE_RENDERERS), std::end(SOFTWARE_RENDERERS),
                                      [](std::string_view name) { return Mentions(GL_RENDERER, name); });
  _samples = isSoftware ? 0 : EDGE_SAMPLES;
  _hasAnisotropy = !isSoftware && Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic");
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Equal depth passes, so of two surfaces at the same depth the later one shows.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

void Painter::BeginFrame(int windowWidth, int windowHeight, PixelRect viewport) {
  // The stored size starts at 0, so the first frame allocates too. A viewport that moves within
  // the same window needs no new storage.
  if (_samples > 0 && (windowWidth != _windowWidth || windowHeight != _windowHeight)) {
    _multisampled.Allocate(windowWidth, windowHeight, _samples);
    _resolved.Allocate(windowWidth, windowHeight, 0);
  }
  // Stored before `BindSurface`, which needs the window's height and the viewport.
  _windowWidth = windowWidth;
  _windowHeight = windowHeight;
  _viewport = viewport;
  statistics = {};
  BindSurface(nullptr);
  // `BindSurface` may have clipped to the viewport, but the border has to reach the whole window.
  glDisable(GL_SCISSOR_TEST);
  Clear(GL_COLOR_BUFFER_BIT, BORDER);
}

void Painter::EndFrame() {
  // The scissor test also cuts blits, so a clip left by the last run would cut the copy.
  glDisable(GL_SCISSOR_TEST);
  if (_samples > 0) {
    // Samples resolve only into their own format, which the window's need not be.
    const auto copy = [this](GLuint from, GLuint to) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
      // The two rectangles are equal, as OpenGL ES demands when samples are resolved.
      glBlitFramebuffer(0, 0, _windowWidth, _windowHeight, 0, 0, _windowWidth, _windowHeight, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
    };
    copy(_multisampled.framebuffer.Get(), _resolved.framebuffer.Get());
    copy(_resolved.framebuffer.Get(), 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads the window's own framebuffer, which a multisampled frame reaches only in `EndFrame`.
Bitmap Painter::ReadFrame() const {
  Bitmap frame(_windowWidth, _windowHeight);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
  // OpenGL gives the bottom row first. Of 5 rows, 0 trades with 4 and 1 with 3, while row 2 stays.
  for (int y = 0; y < frame.height / 2; ++y) {
    std::swap_ranges(&frame.At(0, y), &frame.At(0, y) + frame.width, &frame.At(0, frame.height - 1 - y));
  }
  // Blending leaves arbitrary alpha in the window, so the picture is made opaque.
  for (Pixel& pixel : frame.pixels) pixel.a = 255;
  return frame;
}

/// A texture may draw itself when it is prepared, which must not happen in the middle of a pass. A thumbnail's does,
/// with textures of its own.
void Painter::PrepareTextures(std::span<const DrawList::Item> items, std::initializer_list<Batch*> batches) {
  // Moved out while in use: a texture that paints itself enters this method again, and must not
  // change the list being walked. Moving it back at the end keeps its capacity.
  std::vector<Texture*> textures = std::move(_textures);
  textures.clear();
  for (const DrawList::Item& item : items) {
    if (item.material->texture) textures.push_back(item.material->texture.get());
  }
  for (Batch* batch : batches) {
    // `PaintWorld` passes its overlay even when it has none.
    if (!batch) continue;
    for (const Batch::Run& run : batch->SortedRuns()) {
      if (run.state.texture) textures.push_back(run.state.texture);
    }
  }
  Texture::PrepareAll(textures);
  _textures = std::move(textures);
}

// Leaves the whole surface open to drawing. `_isOnScreen` has to be set before `ClipTo`, which
// reads it; the flip and the winding of a pass follow from it too.
void Painter::BindSurface(RenderTarget* target) {
  _isOnScreen = !target;
  if (target) {
    target->Bind();
    glViewport(0, 0, target->Width(), target->Height());
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _multisampled.framebuffer.Get() : 0);
    // The viewport counts y from the top, OpenGL from the bottom: in a window 600 high, a viewport
    // at y 20 that is 500 high starts at 600 - 20 - 500 = 80.
    glViewport(_viewport.x, _windowHeight - _viewport.y - _viewport.height, _viewport.width, _viewport.height);
  }
  ClipTo({});
}

// Takes a clip relative to the viewport, with y downward. Without one the viewport is the limit,
// and the test is off if that fills the window. On a target nothing is clipped.
void Painter::ClipTo(std::optional<PixelRect> clip) const {
  Switch(GL_SCISSOR_TEST, _isOnScreen && (clip || _viewport != PixelRect{0, 0, _windowWidth, _windowHeight}));
  const auto [x, y, width, height] = clip.value_or(PixelRect{0, 0, _viewport.width, _viewport.height});
  // OpenGL refuses negative sizes and would keep the previous rectangle; a size of 0 lets nothing
  // through.
  glScissor(_viewport.x + x, _windowHeight - _viewport.y - y - height, std::max(width, 0), std::max(height, 0));
}

void Painter::PaintWorld(DrawList& list, const Setting& setting) {
  const auto items = list.SortedItems();
  PrepareTextures(items, {&list.Flats(), setting.overlay});

  BindSurface(setting.target);
  // The colors stay where the sky is to be painted, and where a fully transparent background on
  // the screen lets earlier passes show. On a target that same background does clear, to
  // transparent. Depth is cleared either way.
  const bool keepsPicture = !setting.background || (_isOnScreen && setting.background->a == 0);
  Clear(GL_DEPTH_BUFFER_BIT | (keepsPicture ? 0 : GL_COLOR_BUFFER_BIT), setting.background.value_or(Color()));
  _view = ViewValuesOf(list.GetView(), setting.lighting, setting.fog, *Sky::Active());
  // Multiplied from the left, so that the flip comes after the projection.
  _view.toClip = FlippedUnless(_isOnScreen) * _view.toClip;
  _hasDepth = true;
  _hasFog = setting.fog;
  UploadInstances(list, items);
  _flats.Upload(list.Flats());

  // Relies on the sorted items having the solid ones first, so that their number is also the index
  // of the first see-through one.
  const size_t solids = std::count_if(items.begin(), items.end(), [](const auto& item) { return item.IsSolid(); });
  PaintMeshes(items, 0, solids);
  PaintRuns(_flats, [](const Batch::Run& run) { return IsSolid(run.state.blend); });
  if (!setting.background) PaintSky(list.GetView(), setting.fog);
  // See-through things write no depth, so their order decides the picture. A flat run with order
  // -1 goes beneath the see-through meshes, one with order 0 above them.
  PaintRuns(_flats, [](const Batch::Run& run) { return !IsSolid(run.state.blend) && run.order < 0; });
  PaintMeshes(items, solids, items.size());
  PaintRuns(_flats, [](const Batch::Run& run) { return !IsSolid(run.state.blend) && run.order >= 0; });
  if (setting.overlay) PaintBatch(*setting.overlay);
}

void Painter::PaintScreen(Batch& batch) {
  PrepareTextures({}, {&batch});
  BindSurface(nullptr);
  // Maps pixels from the viewport's top left corner, y downward, to clip space: at a width of 800,
  // x 0 becomes -1, 400 becomes 0 and 800 becomes 1.
  _view = {.toClip = Pose{{-1, 1, 0}, NO_ROTATION, {2.f / _viewport.width, -2.f / _viewport.height, 0}}.Matrix()};
  _hasDepth = _hasFog = false;
  PaintBatch(batch);
}

/// After the solid things, so that only the pixels they left are shaded.
void Painter::PaintSky(const View& view, const Fog* fog) {
  _sky.Clear();
  AddSky(_sky, view, fog, *Sky::Active());
  // The sky is painted with the flip alone. The matrix of the world and the fog are put back
  // afterwards, for the see-through things still to come.
  const Mat4 toClip = std::exchange(_view.toClip, FlippedUnless(_isOnScreen));
  _hasFog = false;
  PaintBatch(_sky);
  _hasFog = fog;
  _view.toClip = toClip;
}

// Wrapping belongs to the texture and not to the draw, so it is set at each bind: one run may tile
// a texture that the next one clamps.
void Painter::BindPicture(Texture& texture, bool isTiled) const {
  glBindTexture(GL_TEXTURE_2D, texture.Prepare());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, isTiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, isTiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  if (_hasAnisotropy) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, ANISOTROPY);
}

// Keeps the order of the items, so that an item's index is also that of its instance;
// `PaintMeshes` computes its offsets from this.
void Painter::UploadInstances(const DrawList& list, std::span<const DrawList::Item> items) {
  if (items.empty()) return;
  _instances.clear();
  for (const DrawList::Item& item : items) _instances.push_back(item.instance);
  Refill(GL_ARRAY_BUFFER, _instanceBuffer, _instances);

  constexpr size_t WIDTH = Shaders::BONES_PER_ROW * 3;
  // Rounds up, so that a row begun counts as a whole one: if `WIDTH` were 12, 25 texels would take
  // (25 + 11) / 12 = 3 rows.
  const size_t height = (list.BoneRows().size() + WIDTH - 1) / WIDTH;
  glActiveTexture(GL_TEXTURE0 + Shaders::BONES_UNIT);
  glBindTexture(GL_TEXTURE_2D, _boneTexture.Get());
  // The texture only grows, and `_boneTexels` has as many texels as it. Smaller lists overwrite
  // just the first rows.
  if (_boneTexels.size() < WIDTH * height) {
    _boneTexels.resize(WIDTH * height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, WIDTH, height, 0, GL_RGBA, GL_FLOAT, nullptr);
    // The default filter expects mipmaps, and 32-bit float textures cannot be filtered in plain
    // OpenGL ES 3, so nearest is needed to read them at all.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  std::copy(list.BoneRows().begin(), list.BoneRows().end(), _boneTexels.begin());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, WIDTH, height, GL_RGBA, GL_FLOAT, _boneTexels.data());
  // `BindPicture` binds to whichever unit is active.
  glActiveTexture(GL_TEXTURE0 + Shaders::PICTURE_UNIT);
}

// Gathers the features that choose the shader. `UseBlend` also sets blending and depth writes, so
// this must come before the draw. Gloss and rim count only on a lit material.
void Painter::UseMaterial(const Material& material, Blend blend) {
  unsigned features = Shaders::MESH | UseBlend(blend);
  if (material.isLit) features |= Shaders::LIT;
  if (material.isLit && (material.gloss > 0 || material.rim > 0)) features |= Shaders::SHINY;
  if (material.isFogged && _hasFog) features |= Shaders::FOGGED;
  if (material.texture) {
    features |= Shaders::TEXTURED;
    if (material.mapping == Material::Mapping::Model) features |= Shaders::MODEL_MAPPED;
    BindPicture(*material.texture, true);
  }
  Shaders::Use(features, _view,
               {material.color, material.cover, Vec4(material.tiling, material.OffsetNow()), material.gloss,
                material.rim, material.grayscale, CoverageOf(blend)});
}

void Painter::PaintMeshes(std::span<const DrawList::Item> items, size_t begin, size_t end) {
  using Instance = DrawList::Instance;
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  // Neighbors that can share a draw become one instanced call: items A, A, B take two calls, with
  // 2 instances and 1. The first comparison is of an item with itself, so `SharesDrawWith` must
  // hold there, or the loop would never advance.
  for (size_t first = begin, next = begin; first < end; first = next) {
    const DrawList::Item& item = items[first];
    while (next < end && items[next].SharesDrawWith(item)) ++next;

    UseMaterial(*item.material, item.blend);
    // Mirroring reverses a triangle's winding, and so does the flip of a target; the two together
    // cancel out. A plain item on the screen is clockwise, and so is a mirrored one on a target.
    glFrontFace(item.isMirrored == _isOnScreen ? GL_CCW : GL_CW);
    item.mesh->Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Get());
    // The draw call has no parameter for a first instance, so the inputs themselves start at the
    // group's first one.
    const size_t start = first * sizeof(Instance);
    Shaders::SetInputs(Shaders::FIRST_INSTANCE_INPUT, sizeof(Instance),
                       {{4, Input::Byte, start + offsetof(Instance, color)},
                        {4, Input::Byte, start + offsetof(Instance, cover)},
                        {1, Input::Float, start + offsetof(Instance, firstBone)}},
                       true);
    Draw(0, item.mesh->indices.size(), next - first);
  }
}

void Painter::PaintRuns(Stream& stream, auto&& isWanted) {
  glDisable(GL_CULL_FACE);
  glBindVertexArray(stream.vertexArray.Get());
  size_t end = 0;
  for (const Batch::Run& run : stream.runs) {
    // Counts skipped runs too, since their indices are in the buffer as well: after runs of 6 and
    // 12, one of 3 ends at 21 and starts at 18.
    end += run.indices.size();
    if (!isWanted(run)) continue;
    const Batch::State& state = run.state;
    unsigned features = UseBlend(state.blend);
    if (_hasFog) features |= Shaders::FOGGED;
    if (state.texture) {
      features |= state.texture->IsDistanceField() ? Shaders::DISTANCE_FIELD : Shaders::TEXTURED;
      BindPicture(*state.texture, state.isTiled);
    }
    // Without the test OpenGL writes no depth either, so a run on top leaves the depth buffer as
    // it was.
    Switch(GL_DEPTH_TEST, _hasDepth && !state.isOnTop);
    // Set for each run, even one without a clip, or the clip of the run before would remain.
    if (!_hasDepth) ClipTo(state.clip);
    Shaders::Use(features, _view, {.coverage = CoverageOf(state.blend)});
    Draw(end - run.indices.size(), run.indices.size(), 1);
  }
}

// Has a stream of its own, because `_flats` must keep the draw list's runs while the sky is
// painted between them.
void Painter::PaintBatch(Batch& batch) {
  _other.Upload(batch);
  PaintRuns(_other, [](const Batch::Run&) { return true; });
}

void Painter::Draw(size_t firstIndex, size_t indexCount, size_t instances) {
  // With an index buffer bound, the pointer is an offset in bytes: index 6 lies at 24.
  const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t));
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instances);
  statistics.triangles += indexCount / 3 * instances;
  ++statistics.drawCalls;
}

}  // namespace Engine
