#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace Engine {

struct Brush;

/// Something seen on a canvas. It covers its object's rectangle.
class Graphic : public Component {
 public:
  static void Describe(Fields<Graphic>& field);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  /// Whether it keeps the pointer from what lies behind, as a popup's backdrop does. Controls always do.
  bool BlocksPointer() const { return _blocksPointer; }
  void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

  virtual void Paint(Brush& brush, const Area& area) = 0;

 private:
  Color _color;
  bool _blocksPointer = false;
};

}  // namespace Engine
