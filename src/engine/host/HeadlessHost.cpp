/*
 * Runs the engine with a clock that moves only by the seconds handed in. `Step` advances that
 * clock and runs a frame, which calls back into `DrawFrame`; the off-screen window is created when
 * `Graphics` first asks for a context.
 */
#include "engine/host/HeadlessHost.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Frame.h"
#include "engine/host/GlWindow.h"
#include "engine/host/Pause.h"
#include "engine/host/Stopwatch.h"
#include "engine/render/Graphics.h"

namespace Engine {

HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : Platform(options),
      _windowSize(options.windowSize),
      _start(options.now),
      _drawsEveryFrame(options.drawsEveryFrame),
      _contextListener(Graphics::OnContextNeeded().Listen([this] { StartGraphics(); })) {
  // Asks the virtual `WindowSize`, so it has to wait for this constructor's body, when
  // `_windowSize` is set.
  FitViewport();
}

HeadlessHost::~HeadlessHost() {
  Shutdown();
  Graphics::OnContextNeeded().Remove(_contextListener);
}

HeadlessHost::FrameCost HeadlessHost::Step(double seconds) {
  _elapsed += seconds;
  // Cleared first, since `DrawFrame` may not draw or may not be called.
  _drawMs = 0;
  const Stopwatch stopwatch;
  const bool didLoadScene = RunFrame(seconds);
  // The stopwatch spans the whole frame, so 10 ms with 4 of drawing are reported as 6 and 4.
  return {stopwatch.Milliseconds() - _drawMs, _drawMs, didLoadScene};
}

void HeadlessHost::StayInBackground(double seconds) {
  Pause::SetInBackground(true);
  _elapsed += seconds;
  Time::Skip(seconds);
  Pause::SetInBackground(false);
}

void HeadlessHost::StartGraphics() {
  Graphics::OnContextNeeded().Remove(_contextListener);  // One attempt is enough.
  try {
    _window = GlWindow::OpenOffScreen(_windowSize);
  } catch (const std::runtime_error& error) {
    // `_window` stays null, and the run goes on without drawing.
    Log::Error("[HeadlessHost] {}", error.what());
  }
}

bool HeadlessHost::Draw() {
  if (!Graphics::EnsureStarted()) return false;
  Graphics::DrawFrame();
  Graphics::Finish();
  return true;
}

void HeadlessHost::DrawFrame() {
  if (!_drawsEveryFrame) return;
  const Stopwatch stopwatch;
  Draw();
  _drawMs = stopwatch.Milliseconds();
}

}  // namespace Engine
