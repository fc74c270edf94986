#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Input.h"
#include "playtest/AdViewer.h"
#include "playtest/Timings.h"
#include "playtest/Widgets.h"

namespace Playtest {

/// A command that could not be carried out. The game goes on.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options : Engine::HeadlessOptions {
  float framesPerSecond = 60;
};

/// Boots the real game on the headless host and plays it. It may read anything, but it changes nothing except by a
/// player's means: pointer, keys and time. The game can be booted once in a process.
///
/// Positions are window pixels from the top left. A `name` is the end of an active object's path.
class Driver {
 public:
  static constexpr double DEFAULT_PATIENCE = 60;

  /// Throws `std::runtime_error` when the game cannot start.
  explicit Driver(const Options& options);

  // Looking.

  Engine::Node State() const;
  /// The path, position and fields of each active object with that component.
  Engine::Node Find(std::string_view component) const;
  void Shot(const std::string& pngFile);
  /// Since the last call.
  Engine::Node TakeTimings() { return std::exchange(_timings, {}).Report(); }

  // Letting time pass.

  void Step();
  void Wait(double seconds);
  /// False when the time ran out first.
  bool WaitFor(const std::function<bool()>& condition, double seconds = DEFAULT_PATIENCE);
  /// Waits for a value of `State`, or with the key "widget" for a widget to be visible. Fails when the time runs out.
  void Until(std::string_view key, std::string_view value, double seconds = DEFAULT_PATIENCE);
  /// The app goes to the background for that long.
  void Pause(double seconds);
  /// Simulated seconds since the start, ads and pauses included.
  double Clock() const;

  // Playing: one frame each, and two for a tap.

  void Press(Engine::Vec2 position);
  void Move(Engine::Vec2 position);
  void Release();
  void PressKey(Engine::Key key);
  void Type(std::string_view text);
  void TapAt(Engine::Vec2 position);
  /// At the widget's centre, whatever may lie over it.
  void Tap(std::string_view name);

  void SetAds(AdViewer::Mode mode) { _adViewer.SetMode(mode); }
  /// Random taps, drags, keys, pauses and ad outcomes, for that long in the foreground. It leaves the ads on `earn`.
  void Monkey(double seconds);

  /// Called after each frame, in place of the last one given. It may throw.
  void SetFrameWatcher(std::function<void()> watcher) { _frameWatcher = std::move(watcher); }
  const std::function<void()>& FrameWatcher() const { return _frameWatcher; }

  bool HasQuit() const { return _host.wantsToQuit; }
  const Engine::HeadlessHost& Host() const { return _host; }

 private:
  Timings _timings;  // First, so that it times the start too.
  Engine::HeadlessHost _host;
  double _frameSeconds;
  int64_t _frames = 0;
  Engine::Random _random;  // Not the game's.
  AdViewer _adViewer;
  std::function<void()> _frameWatcher;
};

}  // namespace Playtest
