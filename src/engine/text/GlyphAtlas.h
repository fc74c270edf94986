#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Texture;
struct EdgeDistances;

/// Where a glyph's distance field is kept, and what it covers around the glyph's origin, in ems.
struct GlyphSprite {
  Texture* page = nullptr;
  Vec2 min{0}, max{0};
  Vec2 uvMin{0}, uvMax{0};  // At `min` and at `max`.
  float spread = 0;         // How far beyond the edge the distances reach.
};

/// The textures that all faces share. A page is added when the last is full.
namespace GlyphAtlas {

/// In pixels of a page.
inline constexpr int EM = 56;
inline constexpr int SPREAD = 13;

/// Gives the page and the uv only.
GlyphSprite Add(const EdgeDistances& field);

}  // namespace GlyphAtlas
}  // namespace Engine
