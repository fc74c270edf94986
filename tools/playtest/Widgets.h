#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Node;
class Object;
}  // namespace Engine

/// The UI as a player sees it. A `name` is the end of an object's path, such as "CLS_Popup/BTN_NoThanks".
namespace Playtest {

/// A visible text or control, in window pixels from the top left.
struct Widget {
  Engine::Ref<Engine::Object> object;
  std::string path;
  Engine::Vec2 corner{0};
  Engine::Vec2 size{0};
  bool isButton = false;
  std::string text;
  bool overflows = false;
  bool hasMissingGlyphs = false;

  Engine::Vec2 Center() const { return corner + size / 2.0f; }
  bool IsNamed(std::string_view name) const;
  /// Whether a tap at its centre would land on it, and not on something in front.
  bool IsReachable() const;
  Engine::Node ToNode() const;
};

/// From back to front.
std::vector<Widget> VisibleWidgets();
/// Of several, the frontmost, and a control before a text.
std::optional<Widget> FindWidget(std::string_view name);
/// Whether a widget of that name, or one inside an object of that name, can be seen.
bool IsVisible(std::string_view name);

}  // namespace Playtest
