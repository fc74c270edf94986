#pragma once

#include "engine/core/Color.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/DrawList.h"
#include "engine/render/GpuName.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shaders.h"

namespace Engine {

class RenderTarget;

/// Turns draw lists and batches into OpenGL calls. There is one while there is a context.
class Painter {
 public:
  /// What surrounds the things of a draw list.
  struct Setting {
    RenderTarget* target = nullptr;   ///< Null for the screen.
    std::optional<Color> background;  ///< None for the sky.
    Lighting lighting;
    const Fog* fog = nullptr;
    Batch* overlay = nullptr;
  };

  /// Null without a context.
  static Painter* Current();
  Painter();

  void BeginFrame(int windowWidth, int windowHeight, PixelRect viewport);
  void PaintWorld(DrawList& list, const Setting& setting);
  void PaintScreen(Batch& batch);
  void EndFrame();
  Bitmap ReadFrame() const;

  Graphics::Statistics statistics;  ///< Since `BeginFrame`.

 private:
  /// A batch on the GPU.
  struct Stream {
    void Upload(Batch& batch);

    std::span<const Batch::Run> runs;
    std::vector<uint32_t> indices;
    GpuName vertexArray{GpuName::Kind::VertexArray};
    GpuName vertexBuffer{GpuName::Kind::Buffer};
    GpuName indexBuffer{GpuName::Kind::Buffer};
  };
  /// A framebuffer of the window's size.
  struct Sheet {
    void Allocate(int width, int height, int samples);

    GpuName framebuffer{GpuName::Kind::Framebuffer};
    GpuName color{GpuName::Kind::Renderbuffer};
    GpuName depth{GpuName::Kind::Renderbuffer};
  };

  void PrepareTextures(std::span<const DrawList::Item> items, std::initializer_list<Batch*> batches);
  void BindSurface(RenderTarget* target);
  void ClipTo(std::optional<PixelRect> clip) const;
  void BindPicture(Texture& texture, bool isTiled) const;
  void UploadInstances(const DrawList& list, std::span<const DrawList::Item> items);
  void PaintMeshes(std::span<const DrawList::Item> items, size_t begin, size_t end);
  void UseMaterial(const Material& material, Blend blend);
  void PaintRuns(Stream& stream, auto&& isWanted);
  void PaintBatch(Batch& batch);
  void PaintSky(const View& view, const Fog* fog);
  void Draw(size_t firstIndex, size_t indexCount, size_t instances);

  int _windowWidth = 0, _windowHeight = 0;
  PixelRect _viewport;
  int _samples = 0;  // For edge smoothing; 0 without a real GPU.
  bool _hasAnisotropy = false;
  Sheet _multisampled, _resolved;

  // Of the pass in progress.
  Shaders::ViewValues _view;
  bool _isOnScreen = true;
  bool _hasDepth = true;
  bool _hasFog = false;

  std::vector<Texture*> _textures;  // Kept to spare an allocation each frame.
  std::vector<DrawList::Instance> _instances;
  std::vector<Vec4> _boneTexels;
  GpuName _instanceBuffer{GpuName::Kind::Buffer};
  GpuName _boneTexture{GpuName::Kind::Texture};
  Stream _flats, _other;
  Batch _sky;
};

}  // namespace Engine
