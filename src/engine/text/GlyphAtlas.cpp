#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/EdgeDistances.h"

namespace Engine {
namespace {

constexpr int PAGE_SIZE = 2048;

/// Fills pages with rows of glyphs.
class Shelves {
 public:
  GlyphSprite Add(const EdgeDistances& field) {
    if (_next.x + field.width > PAGE_SIZE) _next = {0, _next.y + _next.height};
    if (_pages.empty() || _next.y + field.height > PAGE_SIZE) {
      _pages.push_back(std::make_unique<DistanceField>(PAGE_SIZE, PAGE_SIZE));
      _next = {};
    }
    const PixelRect place{_next.x, _next.y, field.width, field.height};
    _pages.back()->Write(place, field.pixels);
    _next.x += field.width;
    _next.height = std::max(_next.height, field.height);
    return {.page = _pages.back().get(),
            .uvMin = Vec2(place.x, place.y + place.height) / float{PAGE_SIZE},
            .uvMax = Vec2(place.x + place.width, place.y) / float{PAGE_SIZE}};
  }

 private:
  std::vector<std::unique_ptr<DistanceField>> _pages;
  PixelRect _next;  // Its height is that of the row so far.
};

}  // namespace

GlyphSprite GlyphAtlas::Add(const EdgeDistances& field) {
  static Shelves& shelves = *new Shelves;  // Never freed: at exit the GPU is gone.
  return shelves.Add(field);
}

}  // namespace Engine
