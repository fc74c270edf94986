/*
 * Paints a picture or a plain colour into an area, as a tiled quad, a radial slice, nine slices or
 * a single quad. `Paint` chooses among them by mode, fill and whether the picture has listed
 * borders. Positions and uvs are both derived from shares of an area, where (0, 0) is the lower
 * left, so that a partial fill crops a picture without squeezing it. The borders are looked up
 * once for each picture and then kept.
 */
#include "engine/ui/Image.h"

#include "engine/core/Fields.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Slices.h"

namespace Engine {
namespace {

// Its y runs from 1 to 0, because v grows downwards and UI units grow upwards.
constexpr Area WHOLE_PICTURE{{0, 1}, {1, 0}};

/// The uv of a point of `area`, when the picture covers it.
Vec2 UvAt(Vec2 point, const Area& area) { return WHOLE_PICTURE.At((point - area.min) / area.Size()); }

// The largest area of the picture's proportions, centred: 200 by 100 in a square of 100 gives 100
// by 50.
Area Fitted(Vec2 size, const Area& area) {
  const Vec2 scales = area.Size() / size;
  const Vec2 half = size * std::min(scales.x, scales.y) / 2.0f;
  return {area.Center() - half, area.Center() + half};
}

/// The scale of the borders: at most `scale`, and small enough for all of them to fit. A picture with borders only at
/// its sides is scaled to the height.
float BorderScale(Vec2 pictureSize, Insets border, Vec2 size, float scale) {
  const Vec2 sum = border.Sum();
  if (sum.y == 0) scale = size.y / pictureSize.y;
  for (const int axis : {0, 1}) {
    // For a picture 64 high with borders of 20 at the left and right, a size of 100 by 32 gives 32
    // / 64 = 0.5. The width would allow 100 / 40 = 2.5, so 0.5 stays and each border is 10 wide.
    if (sum[axis] > 0) scale = std::min(scale, size[axis] / sum[axis]);
  }
  return scale;
}

void PaintSliced(Brush& brush, Texture& picture, const Area& area, Insets border, float scale, Color color) {
  const Vec2 low(border.left, border.bottom), high(border.right, border.top);
  // The borders are scaled in the area but not in the picture, so the middle pieces take up all
  // the stretching.
  const Vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
  const Vec2 shares[] = {Vec2(0), low / picture.Size(), 1.0f - high / picture.Size(), Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Area uv{WHOLE_PICTURE.At({shares[x].x, shares[y].y}), WHOLE_PICTURE.At({shares[x + 1].x, shares[y + 1].y})};
      brush.Quad(&picture, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, uv, color);
    }
  }
}

/// A slice of `area` from the top, of `turns` clockwise; a negative number goes the other way.
void PaintSector(Brush& brush, Texture* picture, const Area& area, float turns, Color color) {
  Brush::Point points[Brush::MAX_FAN_POINTS] = {{area.Center(), Vec2(0.5f)}};
  size_t count = 1;
  const auto addRim = [&](float turn) {
    const Vec2 direction(std::sin(std::copysign(turn, turns) * 2 * PI), std::cos(turn * 2 * PI));
    // Pushes the direction out to the edge of the unit square: an eighth of a turn gives (1, 1),
    // the upper right corner.
    const Vec2 share = 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    points[count++] = {area.At(share), WHOLE_PICTURE.At(share)};
  };
  // The start and the four corners, as far as the slice reaches; without them the fan would cut
  // across the corners. A slice of 0.3 has the centre, 0, 0.125 and 0.3. The longest has 7 points,
  // which must fit in `MAX_FAN_POINTS`.
  for (const float corner : {0.0f, 0.125f, 0.375f, 0.625f, 0.875f}) {
    if (corner < std::abs(turns)) addRim(corner);
  }
  addRim(std::abs(turns));
  brush.Fan(picture, std::span(points, count), color);
}

}  // namespace

void Slices::Describe(Fields<Slices>& field) { ENGINE_FIELDS(field, borders); }

void Image::Describe(Fields<Image>& field) {
  field.Base<Graphic>();
  field("picture", &Image::_picture);
  field("mode", &Image::_mode);
  field("pixelSize", &Image::_pixelSize);
  field("tileOffset", &Image::_tileOffset);
  field("fill", &Image::_fill);
  field("fillAmount", &Image::_fillAmount);
  field("fillReversed", &Image::_isFillReversed);
  field("additive", &Image::_isAdditive);
}

void Image::SetPicture(std::shared_ptr<Texture> picture) {
  // A new texture may get the address of the one just released, so comparing addresses in `Border`
  // is not enough.
  if (picture != _picture) _borderOwner = nullptr;
  _picture = std::move(picture);
}

const std::optional<Insets>& Image::Border() {
  // Remembers the picture and returns the kept answer if it was the same one; having no borders is
  // an answer too. `Paint` asks only when there is a picture.
  if (std::exchange(_borderOwner, _picture.get()) == _picture.get()) return _border;
  const auto slices = Resources::Load<Slices>("Pictures/Slices");
  const bool isListed = slices && slices->borders.contains(_picture->Path());
  return _border = isListed ? std::optional(slices->borders.at(_picture->Path())) : std::nullopt;
}

Area Image::FilledPart(const Area& area) const {
  Vec2 share(1);
  share[_fill == Fill::Vertical ? 1 : 0] = Clamp01(_fillAmount);
  // Reversed, the far end stays: 0.25 shows the right or the top quarter.
  return _isFillReversed ? Area{area.At(1.0f - share), area.max} : Area{area.min, area.At(share)};
}

void Image::Paint(Brush& brush, const Area& area) {
  if (area.IsEmpty() || _fillAmount <= 0) return;
  brush.state.blend = _isAdditive ? Blend::Additive : Blend::Alpha;
  Texture* picture = _picture.get();
  if (picture && _mode == Mode::Tile) {
    const Area part = FilledPart(area);
    const Vec2 tile = picture->Size() * Vec2(_pixelSize, -_pixelSize);
    brush.state.isTiled = true;
    // Counted from the object's origin and not from the part's corner, so the tiles stand still
    // while the fill changes. With tiles of 64 units, x = 128 is 2 tiles.
    return brush.Quad(picture, part, {part.min / tile + _tileOffset, part.max / tile + _tileOffset}, GetColor());
  }

  const bool isAuto = picture && _mode == Mode::Auto;
  const Area whole = isAuto && !Border() ? Fitted(picture->Size(), area) : area;
  if (_fill == Fill::Radial && _fillAmount < 1) {
    return PaintSector(brush, picture, whole, _isFillReversed ? -_fillAmount : _fillAmount, GetColor());
  }
  const Area part = FilledPart(whole);
  if (isAuto && Border()) {
    // Fitted to the filled part, so that a short bar still shows both of its ends.
    const float scale = BorderScale(picture->Size(), *_border, part.Size(), _pixelSize);
    return PaintSliced(brush, *picture, part, *_border, scale, GetColor());
  }
  brush.Quad(picture, part, {UvAt(part.min, whole), UvAt(part.max, whole)}, GetColor());
}

}  // namespace Engine
