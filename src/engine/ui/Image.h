#pragma once

#include <memory>
#include <optional>

#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;

/// A picture or a render target, tinted; without one, a plain colour. A picture that "Pictures/Slices" lists is
/// stretched between its borders, any other keeps its proportions.
class Image final : public Graphic {
 public:
  enum class Mode { Auto, Stretch, Tile };
  /// Which part shows: from the left, from the bottom, or clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  static void Describe(Fields<Image>& field);

  const std::shared_ptr<Texture>& Picture() const { return _picture; }
  void SetPicture(std::shared_ptr<Texture> picture);

  float FillAmount() const { return _fillAmount; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  void Paint(Brush& brush, const Area& area) override;

 private:
  const std::optional<Insets>& Border();
  Area FilledPart(const Area& area) const;

  std::shared_ptr<Texture> _picture;
  Mode _mode = Mode::Auto;
  float _pixelSize = 1;  // Of borders and tiles, in UI units.
  Vec2 _tileOffset{0};   // In tiles.
  Fill _fill = Fill::Horizontal;
  float _fillAmount = 1;
  bool _isFillReversed = false;
  bool _isAdditive = false;

  const Texture* _borderOwner = nullptr;
  std::optional<Insets> _border;
};

}  // namespace Engine
