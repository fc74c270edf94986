/*
 * Translates the engine's visible UI into widgets with window positions and looks them up by name.
 * Each call asks the UI afresh, so a result describes the moment of the call and goes stale as
 * frames pass.
 */
#include "playtest/Widgets.h"

#include "engine/core/Node.h"
#include "engine/host/Platform.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"

using namespace Engine;

namespace Playtest {
namespace {

Vec2 ToWindow(Vec2 uiPoint) { return Platform::Current().ToWindow(Ui::ToScreen(uiPoint)); }

}  // namespace

// The slash keeps to whole segments: "BTN_Close" matches "Window/BTN_Close" but not
// "Window/XBTN_Close".
bool Widget::IsNamed(std::string_view name) const { return path == name || path.ends_with(fmt::format("/{}", name)); }

bool Widget::IsReachable() const {
  const Object* hit = Ui::HitTest(Ui::FromScreen(Platform::Current().ToScreen(Center())));
  // A hit on something inside the object counts as well, such as a label on a button.
  return hit && object && hit->IsWithin(*object);
}

Node Widget::ToNode() const {
  return Node::Map({
      {"path", path},
      {"rect", Node::List({RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)})},
      {"button", isButton},
      {"text", text},
      {"overflows", overflows},
      {"missingGlyphs", hasMissingGlyphs},
  });
}

std::vector<Widget> VisibleWidgets() {
  std::vector<Widget> widgets;
  for (Ui::VisibleWidget& seen : Ui::VisibleWidgets()) {
    // The corner at {0, 1} is the top left and {1, 0} the bottom right, so the size comes out
    // positive in window pixels.
    const Vec2 corner = ToWindow(seen.area.At({0, 1}));
    widgets.push_back({seen.object, seen.object->Path(), corner, ToWindow(seen.area.At({1, 0})) - corner,
                       seen.isControl, std::move(seen.text), seen.overflows, seen.hasMissingGlyphs});
  }
  return widgets;
}

std::optional<Widget> FindWidget(std::string_view name) {
  std::optional<Widget> best;
  for (Widget& widget : VisibleWidgets()) {
    // Later widgets lie further in front and replace earlier ones, except that a text never
    // replaces a control.
    if (widget.IsNamed(name) && (!best || widget.isButton || !best->isButton)) best = std::move(widget);
  }
  return best;
}

bool IsVisible(std::string_view name) {
  const std::string segment = fmt::format("/{}/", name);
  for (const Ui::VisibleWidget& widget : Ui::VisibleWidgets()) {
    // With slashes round both, "List" is found in "View/List/Item" but not in "View/Listing".
    if (fmt::format("/{}/", widget.object->Path()).find(segment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace Playtest
