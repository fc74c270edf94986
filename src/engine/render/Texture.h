#pragma once

#include <span>

#include "engine/core/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GpuName.h"

namespace Engine {

template <class T>
class Fields;

/// A picture to draw with. Its top left corner is at uv (0, 0). It reaches the GPU when it is first drawn.
class Texture : public Asset {
 public:
  /// For the drawing code. What is on the GPU is premultiplied by alpha, so that filtering leaves no dark fringes.
  virtual unsigned Prepare() = 0;
  /// Its pixels as they are now.
  virtual Bitmap Read() = 0;
  /// Prepares each of them, and decodes the pictures among them side by side on the machine's cores.
  static void PrepareAll(std::span<Texture* const> textures);
  /// Prepares it, when there is a context.
  void WarmUp() override;
  /// Whether it holds distances to the edge of a shape in place of colours.
  virtual bool IsDistanceField() const { return false; }

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vec2 Size() const { return {_width, _height}; }

 protected:
  int _width = 0, _height = 0;
  GpuName _name{GpuName::Kind::Texture};
};

/// A texture from a PNG file or from pixels, with mipmaps.
class Picture final : public Texture {
 public:
  explicit Picture(Bitmap bitmap) { SetPixels(std::move(bitmap)); }
  /// Only the size is read at once; the rest waits until it is drawn. Throws `std::runtime_error`.
  explicit Picture(std::string png);

  /// Replaces the picture by one of any size.
  void SetPixels(Bitmap bitmap);
  Bitmap Read() override;
  unsigned Prepare() override;

 private:
  /// What goes onto the GPU: the picture and all its smaller levels, premultiplied. Any thread may make them.
  struct Levels {
    std::vector<Bitmap> bitmaps;
    std::string fault;
  };
  friend class Texture;

  Levels MakeLevels() const;
  void Upload(Levels levels);

  std::string _png;  // Either this or the bitmap is empty.
  Bitmap _bitmap;
};

/// One byte a pixel: 128 on the edge of a shape, more inside it, less outside. Glyph atlases are these.
class DistanceField final : public Texture {
 public:
  DistanceField(int width, int height);

  /// `distances` fills `area` row by row from the top. The area must lie inside the texture.
  void Write(PixelRect area, std::span<const uint8_t> distances);
  Bitmap Read() override;
  unsigned Prepare() override;
  bool IsDistanceField() const override { return true; }

 private:
  std::vector<uint8_t> _distances;
  int _firstStaleRow = 0, _endStaleRow = 0;
};

/// A texture that a camera draws into.
class RenderTarget : public Texture {
 public:
  static void Describe(Fields<RenderTarget>& field);
  explicit RenderTarget(int width = 256, int height = 256);
  void OnLoaded() override;

  /// Transparent while nothing has been drawn.
  Bitmap Read() override;
  /// The same, as it lies on the GPU.
  Bitmap ReadPremultiplied();
  unsigned Prepare() override;
  /// For the drawing code: what is drawn from now on goes here.
  void Bind();

 private:
  GpuName _framebuffer{GpuName::Kind::Framebuffer};
  GpuName _depth{GpuName::Kind::Renderbuffer};
};

}  // namespace Engine
