/*
 * Runs the game frame by frame and turns a player's actions into input. Actions feed the input
 * first and then call `Step`, so the game sees them in that frame. Waiting is built on `WaitFor`,
 * which also goes through `Step`, so the ads, the timings and the frame watcher get their turn
 * however time passes in the foreground.
 */
#include "playtest/Driver.h"

#include <fstream>

#include "boot/Boot.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Registry.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Object.h"
#include "engine/storage/Files.h"
#include "playtest/GameState.h"

using namespace Engine;

namespace Playtest {

// The driver's own random numbers start from the seed with its bits flipped, so they repeat with
// the same options without sharing the host's seed.
Driver::Driver(const Options& options)
    : _host(options), _frameSeconds(1.0 / options.framesPerSecond), _random(~options.seed) {
  Quorbit::Boot(_host);
}

Node Driver::State() const {
  Node state = Node::Map({{"scene", Scenes::Current()}});
  AddGameState(state);
  state.Set("time", Clock());
  state.Set("errors", Log::ErrorCount());
  state.Set("objects", Lifecycle::ObjectCount());
  return state;
}

Node Driver::Find(std::string_view componentName) const {
  const ComponentType* type = Registry::FindComponent(componentName);
  if (!type) throw Failure(fmt::format("there is no component '{}'", componentName));

  Node found = Node::List();
  for (const Component* component : FindAllActive<Component>()) {
    // Compares the types by address, so a component of a derived type is not a match.
    if (&component->Type() != type) continue;
    found.Add(Node::Map({{"path", component->Owner().Path()},
                         {"position", ToNode(component->Owner().Position())},
                         {"fields", component->Description().Write(component->Record())}}));
  }
  return found;
}

void Driver::Shot(const std::string& pngFile) {
  if (!_host.Draw()) throw Failure("there is no OpenGL ES 3.0 to draw with");
  std::ofstream file(pngFile, std::ios::binary);
  // The flush pushes the bytes out before the check below, which would otherwise miss an error in
  // writing the last of them.
  file << Graphics::ReadFrame().ToPng() << std::flush;
  if (!file) throw Failure(fmt::format("cannot write {}", pngFile));
}

void Driver::Step() {
  if (HasQuit()) throw Failure("the game has quit");
  ++_frames;
  _adViewer.Act();
  _timings.Add(_host.Step(_frameSeconds));
  // Its clock runs ahead of the real one, so a file on its way to the disk is waited for between frames, as the real
  // clock would have, and each run writes the same files at the same frames.
  Engine::Files::Settle();
  // Comes last, so a watcher that throws leaves a finished frame behind it.
  if (_frameWatcher) _frameWatcher();
}

void Driver::Wait(double seconds) {
  WaitFor([] { return false; }, seconds);
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last: 0.5 s at 60 frames a
  // second gives up to 30 frames and 31 tests. With 0 seconds it is tested once and no frame is
  // played.
  for (int frames = RoundToInt(seconds / _frameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Until(std::string_view key, std::string_view value, double seconds) {
  const bool isWidget = key == "widget";
  // An unknown key fails at once instead of using up the whole wait.
  if (!isWidget && !State().Find(key)) throw Failure(fmt::format("the state has no '{}'", key));

  const auto holds = [&] { return isWidget ? IsVisible(value) : State()[key].ToText() == value; };
  if (!WaitFor(holds, seconds)) {
    throw Failure(
        fmt::format("{}={} did not come within {} s; the state is {}", key, value, seconds, State().ToJson()));
  }
}

// Does not go through `Step`, so `_frames` stands still and the frame watcher is not called.
void Driver::Pause(double seconds) { _host.StayInBackground(seconds); }
double Driver::Clock() const { return Time::Real(); }

void Driver::Press(Vec2 position) {
  Input::FeedPointerButton(_host.ToScreen(position), true);
  Step();
}

void Driver::Move(Vec2 position) {
  Input::FeedPointerMove(_host.ToScreen(position));
  Step();
}

void Driver::Release() {
  // Lets go where the pointer was last, so a drag ends at its last move.
  Input::FeedPointerButton(Input::PointerPosition(), false);
  Step();
}

void Driver::PressKey(Key key) {
  Input::FeedKey(key, true);
  Input::FeedKey(key, false);
  Step();
}

void Driver::Type(std::string_view text) {
  Input::FeedText(text);
  Step();
}

void Driver::TapAt(Vec2 position) {
  // A pointer still held from an earlier press is let go first, which costs a third frame.
  if (Input::PointerHeld()) Release();
  Press(position);
  Release();
}

void Driver::Tap(std::string_view name) {
  const auto widget = FindWidget(name);
  if (!widget) throw Failure(fmt::format("no widget '{}' is visible", name));
  TapAt(widget->Center());
}

}  // namespace Playtest
