/*
 * Opens font files with FreeType, shapes lines of text with Raqm and renders single glyphs into
 * distance fields kept in the shared atlas. Both libraries work at one raster size, and what they
 * report is divided back into ems, so callers multiply by the size they want. Shape gives glyph
 * indices that belong to the face named beside them. Sprite takes such an index, renders it on
 * first request and keeps the result.
 */
#include "engine/text/Face.h"

#include <map>
#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <raqm.h>

#include "engine/core/Log.h"
#include "engine/text/EdgeDistances.h"

namespace Engine {
namespace {

// 56 * 2 = 112 pixels to the em, since the coverage is twice as fine as the field made from it.
constexpr int RASTER_EM = GlyphAtlas::EM * EdgeDistances::OVERSAMPLING;
// FreeType and Raqm give positions in 1/64 of a pixel.
constexpr float SUBPIXELS = 64;
// Hinting would bend advances to the pixel grid of this one raster size, and they have to hold at
// every size.
constexpr int LOAD_FLAGS = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

FT_Face OpenFile(const std::string& file, int index) {
  static FT_Library library = nullptr;
  if (!library && FT_Init_FreeType(&library) != 0) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), index, &face) != 0) return nullptr;
  FT_Set_Pixel_Sizes(face, 0, RASTER_EM);
  return face;
}

}  // namespace

Face* Face::Open(const std::string& file, int index, Look look) {
  static auto& faces = *new std::map<std::tuple<std::string, int, Look>, std::unique_ptr<Face>>;
  // A file that fails to open leaves its null entry in the map, so it is tried and logged once for
  // each file, index and look.
  const auto [entry, isNew] = faces.try_emplace({file, index, look});
  if (!isNew) return entry->second.get();
  if (FT_Face face = OpenFile(file, index)) {
    entry->second = std::make_unique<Face>(face, look);
  } else {
    Log::Error("cannot read the font file {}", file);
  }
  return entry->second.get();
}

std::vector<Face::ShapedGlyph> Face::Shape(std::u32string_view text, std::span<Face* const> faces) {
  if (text.empty()) return {};
  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
  const std::vector<uint32_t> characters(text.begin(), text.end());
  raqm_set_text(shaper.get(), characters.data(), characters.size());
  raqm_set_freetype_load_flags(shaper.get(), LOAD_FLAGS);
  // Each character names its own face, so one line can mix fonts. `faces` needs an entry that is
  // not null for every character.
  for (size_t i = 0; i < text.size(); ++i) raqm_set_freetype_face_range(shaper.get(), faces[i]->_face, i, 1);
  if (!raqm_layout(shaper.get())) return {};

  size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
  std::vector<ShapedGlyph> shaped;
  shaped.reserve(count);
  for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
    Face& face = *faces[glyph.cluster];
    // One em is 64 * 112 = 7168 units, so an advance of 3584 is half an em before the look's
    // scale.
    const float toEms = face._look.scale / (SUBPIXELS * RASTER_EM);
    // Combining marks have no advance and get no spacing. For the others half goes before the
    // glyph and half after: with 0.1 the glyph moves right by 0.05 and its advance grows by 0.1.
    const float spacing = glyph.x_advance == 0 ? 0 : face._look.spacing;
    const Vec2 offset = Vec2(glyph.x_offset, glyph.y_offset) * toEms + Vec2(spacing / 2, 0);
    shaped.push_back({&face, glyph.index, glyph.cluster, offset, glyph.x_advance * toEms + spacing});
  }
  return shaped;
}

bool Face::Has(char32_t character) const { return FT_Get_Char_Index(_face, character) != 0; }

// The reference stays valid as more glyphs are added, because an unordered_map does not move its
// elements. Blank results are kept too, so a space is not loaded again.
const GlyphSprite& Face::Sprite(uint32_t index) {
  const auto [entry, isNew] = _sprites.try_emplace(index);
  if (isNew) entry->second = Render(index);
  return entry->second;
}

GlyphSprite Face::Render(uint32_t index) const {
  if (FT_Load_Glyph(_face, index, LOAD_FLAGS | FT_LOAD_RENDER) != 0) return {};
  // The slot belongs to the face and is overwritten by the next load, so the field is made from it
  // at once.
  const FT_GlyphSlotRec& glyph = *_face->glyph;
  const int width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
  if (width == 0 || height == 0) return {};

  const EdgeDistances field({glyph.bitmap.buffer, width, height, glyph.bitmap.pitch}, GlyphAtlas::SPREAD,
                            _look.weight * GlyphAtlas::EM);
  GlyphSprite sprite = GlyphAtlas::Add(field);
  const float toEms = _look.scale / GlyphAtlas::EM;
  // The bearings are in raster pixels with y upward. With a left of 10, a top of 80 and a margin
  // of 14, the corner is (5 - 14, 40 + 14) = (-9, 54) field pixels from the origin.
  const Vec2 topLeft = Vec2(glyph.bitmap_left, glyph.bitmap_top) / static_cast<float>(EdgeDistances::OVERSAMPLING) +
                       Vec2(-field.margin, field.margin);
  sprite.min = (topLeft - Vec2(0, field.height)) * toEms;
  sprite.max = (topLeft + Vec2(field.width, 0)) * toEms;
  // 13 / 56, about 0.232 ems at a scale of 1.
  sprite.spread = GlyphAtlas::SPREAD * toEms;
  return sprite;
}

}  // namespace Engine
