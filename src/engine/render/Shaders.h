#pragma once

#include <cstddef>
#include <initializer_list>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// The GPU programs. Each combination of features is a program of its own, made on first use, so that a pixel pays
/// only for what it shows.
namespace Engine::Shaders {

enum Feature : unsigned {
  MESH = 1 << 0,  ///< Without it, the flat triangles of a batch.
  TEXTURED = 1 << 1,
  CUTOUT = 1 << 2,
  FOGGED = 1 << 3,
  LIT = 1 << 4,
  MODEL_MAPPED = 1 << 5,
  DISTANCE_FIELD = 1 << 6,
  SEE_THROUGH = 1 << 7,
  SHINY = 1 << 8,  ///< With highlights and rim light.
};

inline constexpr int PICTURE_UNIT = 0;
inline constexpr int BONES_UNIT = 1;
inline constexpr int BONES_PER_ROW = 256;  ///< Of the bone texture, three texels each.
inline constexpr int FIRST_INSTANCE_INPUT = 4;
/// The y of the direction in which distant things have faded from the fog's colour into the sky's.
inline constexpr float HAZE_HEIGHT = 0.25f;

/// What all the draws of a view share.
struct ViewValues {
  Mat4 toClip{1};
  Vec4 eye{0};
  Vec4 toLight{0};
  Color light, shade, rim;
  Color distanceThin, distanceThick = Color::Clear();
  Color heightThin, heightThick = Color::Clear();
  Color haze;
  Vec4 fogRanges{0};  ///< For distance, then height: the start, and 1 over the way to the end.
};

/// What belongs to one draw.
struct DrawValues {
  Color tint;
  Color cover = Color::Clear();
  Vec4 mapping{1, 1, 0, 0};  ///< Tiling and offset.
  float gloss = 0, rim = 0, grayscale = 0;
  float coverage = 1;  ///< How much of what lies behind is hidden: 0 adds light.
};

void Use(unsigned features, const ViewValues& view, const DrawValues& draw);

/// One field of a vertex or an instance, in the bound buffer.
struct Input {
  enum Type { Float, Byte };  ///< A byte counts as 0..1.

  int count;
  Type type;
  size_t offset;
};
/// Feeds the programs' inputs from `first` on.
void SetInputs(int first, size_t stride, std::initializer_list<Input> inputs, bool isPerInstance = false);

}  // namespace Engine::Shaders
