/*
 * Prepares what a view's shaders need to know of light and fog, and paints the sky as a grid of
 * coloured quads. The sky's fog is worked out here per vertex, from the same banks and ranges that
 * ViewValuesOf hands to the shaders.
 */
#include "engine/render/Backdrop.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Material.h"
#include "engine/render/View.h"

namespace Engine {
namespace {

using Shaders::HAZE_HEIGHT;

constexpr int SKY_COLUMNS = 6, SKY_ROWS = 40;
constexpr float SKY_DEPTH = 0.999999f;

// Gives the start and the reciprocal of the length, so depth is (x - start) * scale: 45 to 150
// gives 1/105. A range that runs downward, -3 to -32, gives a negative scale, and an empty one
// gives 0 instead of a division by zero.
Vec2 FogRange(float start, float end) { return {start, start == end ? 0 : 1 / (end - start)}; }

Color Under(const Fog::Bank& bank, Color color, float depth) {
  return Lerp(color, Lerp(bank.thin, bank.thick, depth), glm::smoothstep(0.f, 1.f, depth) * bank.thick.a);
}

/// The sky in a direction whose y is `height`.
Color Backdrop(float height, float eyeY, const Fog* fog, const Material& sky) {
  const Color clear = sky.SkyAt(height);
  if (!fog) return clear;
  const Fog::Bank& far = fog->DistanceBank();
  if (height >= 0) {
    // At the horizon this is purely the fog's thick colour, and it gives way to the sky's own
    // colour as the height nears HAZE_HEIGHT.
    const Color hazy = Lerp(far.thick, sky.SkyAt(std::max(height, HAZE_HEIGHT)), height / HAZE_HEIGHT);
    return Lerp(clear, hazy, far.thick.a);
  }
  // How far a unit ray travels down to the level `heightEnd`: from y 10 to -32 with a slope of
  // -0.5 it is 42 / 0.5 = 84. An eye at or below that level counts as 1 above it, which keeps the
  // distance positive.
  const float toFloor = std::max(eyeY - fog->heightEnd, 1.f) / -height;
  return Under(far, Under(fog->HeightBank(), clear, 1), InverseLerp(fog->distanceStart, fog->distanceEnd, toFloor));
}

}  // namespace

Shaders::ViewValues ViewValuesOf(const View& view, const Lighting& lighting, const Fog* fog, const Material& sky) {
  // Flattened, `right` follows the camera's turn about the vertical but not its pitch, so looking
  // up or down leaves the light where it is.
  const Vec3 right = Normalized(Vec3(view.right.x, 0, view.right.z)), toLight = lighting.direction;
  Shaders::ViewValues values{
      .toClip = view.worldToClip,
      .eye = Vec4(view.position, 1),
      .toLight = Vec4(Normalized(right * toLight.x + UP * toLight.y + glm::cross(right, UP) * toLight.z), 0),
      .light = lighting.color,
      .shade = lighting.shade,
      .rim = lighting.rim};
  if (!fog) return values;
  values.distanceThin = fog->DistanceBank().thin;
  values.distanceThick = fog->DistanceBank().thick;
  values.heightThin = fog->HeightBank().thin;
  values.heightThick = fog->HeightBank().thick;
  values.haze = sky.SkyAt(HAZE_HEIGHT);
  values.fogRanges = {FogRange(fog->distanceStart, fog->distanceEnd), FogRange(fog->heightStart, fog->heightEnd)};
  return values;
}

void AddSky(Batch& batch, const View& view, const Fog* fog, const Material& sky) {
  std::array<Batch::Vertex, SKY_COLUMNS + 1> last, next;
  // `last` holds the row below, so each vertex colour is worked out once per row. The first row
  // and column only fill vertices, as a quad needs neighbours on both sides.
  for (int row = 0; row <= SKY_ROWS; ++row, last = next) {
    for (int column = 0; column <= SKY_COLUMNS; ++column) {
      const Vec2 place = Vec2(column, row) / Vec2(SKY_COLUMNS, SKY_ROWS);
      const Color color = Backdrop(view.RayThrough(place * view.size).direction.y, view.position.y, fog, sky);
      next[column] = {.position = {2.f * place - 1.f, SKY_DEPTH}, .color = color.WithAlpha(1)};
      if (row == 0 || column == 0) continue;
      batch.AddQuads({.blend = Blend::Opaque},
                     std::array{last[column - 1], last[column], next[column], next[column - 1]});
    }
  }
}

}  // namespace Engine
