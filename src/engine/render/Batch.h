#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {

class Texture;

enum class Blend {
  Opaque,
  Cutout,  ///< Opaque, with holes where alpha is below one half.
  Alpha,
  Additive,
};

/// Whether it hides what lies behind it.
constexpr bool IsSolid(Blend blend) { return blend == Blend::Opaque || blend == Blend::Cutout; }

/// Flat, unlit triangles gathered for one frame: widgets, text, sprites, particles. Both faces are drawn.
/// It keeps its memory from frame to frame.
class Batch {
 public:
  struct Vertex {
    Vec3 position{0};  ///< Over the screen: pixels from the top left of the viewport.
    Vec2 uv{0};
    Pixel color = Color::White();
    // With a distance field, whose values run from 0 to 1:
    Pixel outlineColor = {};
    float edge = 0.5f;       ///< The value at which the shape ends; less is bolder.
    float outlineWidth = 0;  ///< The outline covers the values from `edge - outlineWidth` up.
    // With a picture:
    float grayscale = 0;
  };

  /// What the triangles of one draw share.
  struct State {
    Texture* texture = nullptr;     ///< Null is plain white. It must live until the batch is drawn.
    std::optional<PixelRect> clip;  ///< Only over the screen.
    Blend blend = Blend::Alpha;
    bool isOnTop = false;  ///< In the world: nothing hides it.
    bool isTiled = false;  ///< The texture repeats beyond 0..1.

    bool operator==(const State&) const = default;
  };

  struct Run {
    State state;
    int order = 0, step = 0;
    std::vector<uint32_t> indices;
  };

  void Clear();

  /// Begins a group, such as a label in the world, whose positions go through `matrix`. A lower `order` is drawn first.
  /// Within a group things cover each other in the order they are added. The groups of one order share their draws,
  /// first run with first run and so on, so a hundred labels cost no more draws than one.
  void BeginGroup(const Mat4& matrix, int order = 0);
  /// The same for positions that are final.
  void BeginGroup(int order);

  /// Three indices into `vertices` make a triangle.
  void Add(const State& state, std::span<const Vertex> vertices, std::span<const uint32_t> indices);
  /// Every four vertices are the corners of a quad, in order around it.
  void AddQuads(const State& state, std::span<const Vertex> vertices);

  /// For the drawing code: the runs in the order to draw them.
  std::span<const Run> SortedRuns();
  const std::vector<Vertex>& Vertices() const { return _vertices; }

 private:
  std::vector<uint32_t>& IndicesFor(const State& state);
  uint32_t Append(std::span<const Vertex> vertices);

  std::vector<Vertex> _vertices;
  std::vector<Run> _runs;  // Those past `_runCount` are kept for their memory.
  size_t _runCount = 0;
  size_t _current = 0;
  std::optional<Mat4> _matrix;
  int _order = 0, _step = 0;
};

}  // namespace Engine
