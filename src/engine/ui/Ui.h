#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Area.h"

namespace Engine {

class Object;

/// The canvases as a whole: their space, the pointer on them, and their steps of the frame.
namespace Ui {

/// What always fits on the screen, in UI units. A screen of another shape is wider or taller than this.
inline constexpr Vec2 REFERENCE_SIZE{720, 1280};

/// The game's part of the window in UI units, around (0, 0).
Area ScreenArea();
/// Between the pixels of `Input`, from the bottom left of the screen, and UI units from the middle of the screen.
Vec2 FromScreen(Vec2 pixel);
Vec2 ToScreen(Vec2 point);

/// The topmost control or blocking graphic at a point in UI units.
Object* HitTest(Vec2 point);
bool IsPointerOverUi();

/// A text or a control that can be seen.
struct VisibleWidget {
  Object* object;
  Area area;  // In UI units, cut to its masks.
  bool isControl;
  std::string text;
  bool overflows;
  bool hasMissingGlyphs;
};
/// From back to front.
std::vector<VisibleWidget> VisibleWidgets();

void Register();
/// For the frame loop: passes this frame's pointer to the controls.
void DispatchPointer();
/// For the frame loop: lays out the canvases on screen.
void UpdateLayout();

}  // namespace Ui

/// Lines for developers, over everything else.
namespace DebugOverlay {

/// Shows a text for this frame. Its top left corner and its size are in pixels, from the top left of the screen.
void Label(Vec2 corner, std::string_view text, Color color, float size = 30);

}  // namespace DebugOverlay
}  // namespace Engine
