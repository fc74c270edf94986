/*
 * Turns quads, fans and typeset text into batch vertices. All corners pass through VertexAt, which
 * applies the matrix and the alpha. Each shape sets the texture in `state` before it is added and
 * leaves the other settings as the caller gave them. Text is laid down in up to three coats from
 * back to front: drop, outline, faces.
 */
#include "engine/ui/Brush.h"

#include "engine/text/Face.h"
#include "engine/text/Font.h"
#include "engine/text/Typesetter.h"

namespace Engine {
namespace {

constexpr Vec2 CORNERS[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr float SOFT_EDGE = 0.05f;  // Ems kept around a glyph for smoothing its edge.
// Ems above the baseline at which the shade has faded out.
constexpr float SHADE_HEIGHT = 0.75f;

/// One coat of a text. Every glyph gets each coat before the next, so that no outline cuts into a neighbour.
struct Coat {
  // Offset and growth are in ems, and scale with each glyph's size.
  Vec2 offset{0};
  float growth = 0;
  Color color;
  bool isFace = false;
};

}  // namespace

Batch::Vertex Brush::VertexAt(Point point, Color color) const {
  return {
      .position = Vec3(matrix * Vec4(point.position, 0, 1)), .uv = point.uv, .color = color.WithAlpha(color.a * alpha)};
}

void Brush::Quad(Texture* texture, const Area& area, const Area& uv, Color color) {
  if (area.IsEmpty()) return;
  Point points[4];
  for (int i = 0; i < 4; ++i) points[i] = {area.At(CORNERS[i]), uv.At(CORNERS[i])};
  Fan(texture, points, color);
}

void Brush::Fan(Texture* texture, std::span<const Point> points, Color color) {
  // Five triangles, enough for seven points. Four points use the first (4 - 2) * 3 = 6 indices;
  // `points` must hold from 3 to MAX_FAN_POINTS.
  static constexpr uint32_t INDICES[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
  Batch::Vertex vertices[MAX_FAN_POINTS];
  for (size_t i = 0; i < points.size(); ++i) {
    vertices[i] = VertexAt(points[i], color);
    vertices[i].grayscale = isGreyed;
  }
  state.texture = texture;
  batch.Add(state, std::span(vertices, points.size()), std::span(INDICES, (points.size() - 2) * 3));
}

void Brush::Glyphs(const TextBlock& block, Vec2 corner, const TextStyle& style, Color color) {
  // VertexAt multiplies by alpha once more, so these coats get the square of the faces' opacity:
  // 0.25 where the faces have 0.5.
  const Color opacity = Color::White().WithAlpha(color.a * color.a * alpha);  // Fades ahead of the faces over it.
  const Coat coats[] = {{style.drop, style.outline, style.dropColor * opacity},
                        {{}, style.outline, style.outline > 0 ? style.outlineColor * opacity : Color::Clear()},
                        {.color = color, .isFace = true}};
  for (const Coat& coat : coats) {
    if (coat.color.a <= 0) continue;
    for (const PlacedGlyph& glyph : block.glyphs) {
      const GlyphSprite& sprite = glyph.face->Sprite(glyph.index);
      if (!sprite.page) continue;
      const Area whole{sprite.min, sprite.max}, uv{sprite.uvMin, sprite.uvMax};
      // Cuts off the border this coat cannot reach, as a share of the sprite. With a spread of
      // 0.232, the faces lose 0.182 ems on each side and an outline of 0.1 loses 0.082. The max
      // keeps the quad from growing past the sprite.
      const Vec2 unused = std::max(sprite.spread - coat.growth - SOFT_EDGE, 0.0f) / whole.Size();
      // A colour from the markup replaces the text's on the faces only, and still fades with the
      // text's alpha.
      const Color top = coat.isFace && glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : coat.color;

      Batch::Vertex vertices[4];
      for (int i = 0; i < 4; ++i) {
        const Vec2 share = Area{unused, 1.0f - unused}.At(CORNERS[i]), ems = whole.At(share);
        const Color shaded = coat.isFace ? Lerp(top * style.shade, top, ems.y / SHADE_HEIGHT) : top;
        vertices[i] = VertexAt({corner + glyph.origin + (ems + coat.offset) * glyph.size, uv.At(share)}, shaded);
        // The field falls by half its range over one spread, so growth lowers the threshold by
        // that proportion: 0.1 at a spread of 0.232 takes off about 0.215.
        vertices[i].edge -= coat.growth / (2 * sprite.spread);
      }
      state.texture = sprite.page;
      batch.AddQuads(state, vertices);
    }
  }
}

}  // namespace Engine
