/*
 * Brings textures onto the GPU when they are first needed. Prepare is the common way in: it makes
 * the GPU texture if there is none yet and returns its name. Pictures split that work into
 * MakeLevels, which makes no GL calls and can run on another thread, and Upload, which needs the
 * context. Distance fields later send only the rows written since the last Prepare, and render
 * targets get their framebuffer when first bound.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <GLES3/gl3.h>
#include <stb_image.h>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace Engine {
namespace {

constexpr int MAX_TARGET_SIZE = 4096;

/// Binds a new texture, smoothly filtered.
void BindNew(GpuName& name, GLint minifyingFilter) {
  glBindTexture(GL_TEXTURE_2D, name.Get());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyingFilter);
  // Rows are tightly packed. With GL's default alignment of 4, one-byte pixels would be read askew
  // at widths that are not a multiple of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

}  // namespace

Picture::Picture(std::string png) : _png(std::move(png)) {
  const auto* bytes = reinterpret_cast<const stbi_uc*>(_png.data());
  if (!stbi_info_from_memory(bytes, static_cast<int>(_png.size()), &_width, &_height, nullptr)) {
    throw std::runtime_error("it is not a readable picture");
  }
}

void Picture::SetPixels(Bitmap bitmap) {
  // A PNG left here would win over the new bitmap in Read and MakeLevels. Releasing the name below
  // makes the next Prepare upload the new pixels.
  _png.clear();
  _bitmap = std::move(bitmap);
  _width = _bitmap.width;
  _height = _bitmap.height;
  _name.Release();
}

Bitmap Picture::Read() {
  if (_png.empty()) return _bitmap;
  try {
    return Bitmap::FromPng(_png);
  } catch (const std::runtime_error& error) {
    Log::Error("{}.png: {}", Path(), error.what());
    return {_width, _height};
  }
}

// Hands a decoding error back in `fault` because it may run on a helper thread; Upload logs it
// afterwards. The blank picture used then keeps the size read from the PNG's header.
Picture::Levels Picture::MakeLevels() const {
  Levels levels;
  Bitmap bitmap = _bitmap;
  if (!_png.empty()) {
    try {
      bitmap = Bitmap::FromPng(_png);
    } catch (const std::runtime_error& error) {
      levels.fault = error.what();
      bitmap = {_width, _height};
    }
  }
  // Done before halving, so that the colour of clear pixels has no weight in the smaller levels.
  Premultiply(bitmap);
  // The levels are made here rather than by the driver, which without a GPU builds a program for that first.
  while (!bitmap.pixels.empty() && (bitmap.width > 1 || bitmap.height > 1)) {
    Bitmap half = Halved(bitmap);
    levels.bitmaps.push_back(std::exchange(bitmap, std::move(half)));
  }
  levels.bitmaps.push_back(std::move(bitmap));
  return levels;
}

void Picture::Upload(Levels levels) {
  if (!levels.fault.empty()) Log::Error("{}.png: {}", Path(), levels.fault);
  // This filter needs every level down to 1 by 1; with one missing the texture is incomplete and
  // samples as black.
  BindNew(_name, GL_LINEAR_MIPMAP_LINEAR);
  for (int level = 0; const Bitmap& bitmap : levels.bitmaps) {
    glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
  }
}

unsigned Picture::Prepare() {
  if (!_name.Exists()) Upload(MakeLevels());
  return _name.Get();
}

void Texture::WarmUp() {
  if (Graphics::IsStarted()) Prepare();
}

void Texture::PrepareAll(std::span<Texture* const> textures) {
  std::vector<Picture*> pictures;
  for (Texture* texture : textures) {
    auto* picture = dynamic_cast<Picture*>(texture);
    if (picture && !picture->_name.Exists() && std::ranges::find(pictures, picture) == pictures.end()) {
      pictures.push_back(picture);
    }
  }
  // Decoding is the slow part of a new scene's pictures; the GPU takes them one at a time, on this thread.
  std::vector<Picture::Levels> levels(pictures.size());
  std::atomic<size_t> next = 0;
  const auto decode = [&] {
    // Each thread takes the next index from the shared counter and writes only to that slot, so
    // `levels` needs no lock.
    for (size_t i; (i = next++) < pictures.size();) levels[i] = pictures[i]->MakeLevels();
  };
  {
    // The core count may be reported as 0, hence the lower limit. This thread decodes too, so 8
    // cores and 3 pictures make two helpers.
    const size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
    // The helpers are joined when this block ends, so all levels are ready before the uploads
    // below.
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min(cores, pictures.size())) helpers.emplace_back(decode);
    decode();
  }
  for (size_t i = 0; i < pictures.size(); ++i) pictures[i]->Upload(std::move(levels[i]));
  for (Texture* texture : textures) texture->Prepare();
}

DistanceField::DistanceField(int width, int height) : _distances(static_cast<size_t>(width) * height) {
  _width = width;
  _height = height;
}

void DistanceField::Write(PixelRect area, std::span<const uint8_t> distances) {
  for (int row = 0; row < area.height; ++row) {
    std::copy_n(distances.begin() + row * area.width, area.width,
                _distances.begin() + (area.y + row) * _width + area.x);
  }
  // Equal ends mean that nothing is stale, and then the old start must not count. After a reset to
  // 0, writing rows 40 to 47 gives 40 to 48, where the minimum would give 0 to 48.
  _firstStaleRow = _firstStaleRow == _endStaleRow ? area.y : std::min(_firstStaleRow, area.y);
  _endStaleRow = std::max(_endStaleRow, area.y + area.height);
}

Bitmap DistanceField::Read() {
  Bitmap bitmap(_width, _height);
  for (size_t i = 0; i < _distances.size(); ++i) bitmap.pixels[i] = {255, 255, 255, _distances[i]};
  return bitmap;
}

unsigned DistanceField::Prepare() {
  if (!_name.Exists()) {
    BindNew(_name, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _width, _height, 0, GL_RED, GL_UNSIGNED_BYTE, _distances.data());
  } else if (_firstStaleRow < _endStaleRow) {
    glBindTexture(GL_TEXTURE_2D, _name.Get());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstStaleRow, _width, _endStaleRow - _firstStaleRow, GL_RED,
                    GL_UNSIGNED_BYTE, &_distances[_firstStaleRow * _width]);
  }
  _firstStaleRow = _endStaleRow = 0;
  return _name.Get();
}

void RenderTarget::Describe(Fields<RenderTarget>& field) {
  field("width", &RenderTarget::_width);
  field("height", &RenderTarget::_height);
}

RenderTarget::RenderTarget(int width, int height) {
  _width = std::clamp(width, 1, MAX_TARGET_SIZE);
  _height = std::clamp(height, 1, MAX_TARGET_SIZE);
}

void RenderTarget::OnLoaded() {
  if (std::min(_width, _height) >= 1 && std::max(_width, _height) <= MAX_TARGET_SIZE) return;
  // Loading sets the fields without the constructor's clamping. ReadAsset logs the error and still
  // returns the target, so it is given a valid size before the throw.
  _width = _height = 1;
  throw std::runtime_error(fmt::format("a target's sides are 1 to {} pixels", MAX_TARGET_SIZE));
}

unsigned RenderTarget::Prepare() {
  if (_name.Exists()) return _name.Get();
  BindNew(_name, GL_LINEAR);
  const Bitmap clear(_width, _height);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.pixels.data());
  return _name.Get();
}

void RenderTarget::Bind() {
  // Asked before Get gives the framebuffer a name; the attachments below are made just once.
  const bool isMade = _framebuffer.Exists();
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
  if (isMade) return;
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Prepare(), 0);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth.Get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _width, _height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Get());
}

Bitmap RenderTarget::Read() {
  Bitmap bitmap = ReadPremultiplied();
  Unpremultiply(bitmap);
  return bitmap;
}

Bitmap RenderTarget::ReadPremultiplied() {
  Bitmap bitmap(_width, _height);
  if (!_framebuffer.Exists()) return bitmap;
  Bind();
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

}  // namespace Engine
