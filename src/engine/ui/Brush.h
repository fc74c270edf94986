#pragma once

#include <span>

#include "engine/render/Batch.h"
#include "engine/ui/Area.h"

namespace Engine {

struct TextBlock;
struct TextStyle;

/// Adds a graphic's shapes, given in its own space, to a batch.
struct Brush {
  static constexpr size_t MAX_FAN_POINTS = 7;

  /// A corner of a shape.
  struct Point {
    Vec2 position;
    Vec2 uv;
  };

  void Quad(Texture* texture, const Area& area, const Area& uv, Color color);
  /// Triangles from the first point to each pair of neighbours after it.
  void Fan(Texture* texture, std::span<const Point> points, Color color);
  /// `corner` is the lower left one of the block's box.
  void Glyphs(const TextBlock& block, Vec2 corner, const TextStyle& style, Color color);

  Batch::Vertex VertexAt(Point point, Color color) const;

  Batch& batch;
  Batch::State state;
  Mat4 matrix{1};
  float alpha = 1;
  bool isGreyed = false;
};

/// Has the canvases and the debug overlay drawn with every frame from now on.
void StartPaintingCanvases();

}  // namespace Engine
