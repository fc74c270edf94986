/*
 * Closes ads through the input system, as a finger would, and sets how the local ad network
 * behaves. `SetMode` picks both, and `Act` looks at the current ad before each frame.
 */
#include "playtest/AdViewer.h"

#include "engine/host/Platform.h"
#include "engine/input/Input.h"
#include "playtest/Widgets.h"
#include "sdk/local/AdNetwork.h"
#include "sdk/local/AdPlaceholders.h"

using namespace Engine;
using namespace Sdk::Local;

namespace Playtest {
namespace {

/// Time for one tap to play out, before another is tried.
constexpr int FRAMES_BETWEEN_TAPS = 10;

}  // namespace

void AdViewer::SetMode(Mode mode) {
  _mode = mode;
  using enum AdNetwork::Behaviour;
  // The other modes, `hold` among them, are served ads as normal.
  AdNetwork::behaviour = mode == Mode::nofill ? NoFill : mode == Mode::fail ? FailToShow : Serve;
}

void AdViewer::Act() {
  const AdCard* card = AdCard::Current();
  if (!card || _mode == Mode::hold || (_mode == Mode::earn && card->IsCountingDown())) {
    // Lets the first tap come at once when the wait is over.
    _framesToNextTap = 0;
    return;
  }
  // After a tap the next ten calls return here, and the eleventh tries again.
  if (_framesToNextTap-- > 0) return;
  _framesToNextTap = FRAMES_BETWEEN_TAPS;

  const std::optional<Widget> close = FindWidget("AdCard/BTN_Close");
  if (!close) return;
  // A pointer still held would keep the press below from being a new one.
  if (Input::PointerHeld()) Input::FeedPointerButton(Input::PointerPosition(), false);
  const Vec2 position = Platform::Current().ToScreen(close->Center());
  Input::FeedPointerButton(position, true);
  Input::FeedPointerButton(position, false);
}

}  // namespace Playtest
