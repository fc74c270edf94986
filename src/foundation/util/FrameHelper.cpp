/*
 * Measures the frame rate on a component that outlives scene changes and writes the readings to
 * the static fields of `FrameHelper`. Each frame updates the extremes, then the average if wanted,
 * and listeners hear of the average only once its ring has filled.
 */
#include "foundation/util/FrameHelper.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"

using namespace Engine;

namespace Korvel::Util {

void FrameHelper::Init(bool useAvg, int avgCount) {
  _useAvg = useAvg;
  _avgCount = avgCount;
  // A later call changes the settings but adds no second meter.
  if (_comp) return;
  Object& object = Object::Create("[FrameHelper]");
  object.KeepAcrossScenes();
  _comp = object.Add<Comp_>();
}

void FrameHelper::Clear() {
  constexpr float ABOVE_ANY_RATE = 300;
  FPS = 0;
  MaxFPS = 0;
  MinFPS = ABOVE_ANY_RATE;
}

void FrameHelper::Comp_::OnUpdate() {
  _temp = Time::UnscaledDelta();
  // A frame of no length has no rate and would divide by zero.
  if (_temp > 0) Measure(1 / _temp);
  if (Visible) ShowReadings();
}

void FrameHelper::Comp_::Measure(float fps) {
  FPS = fps;
  MaxFPS = std::max(MaxFPS, fps);
  MinFPS = std::min(MinFPS, fps);
  if (!_useAvg || _avgCount < 1) return;

  Average(fps);
  if (!ValidAvgFPS || std::abs(AvgFPS - OldAvgFPS) < 1) return;
  OldAvgFPS = AvgFPS;
  _onChangeFrameAction.Raise(AvgFPS);
}

void FrameHelper::Comp_::Average(float fps) {
  if (_avgFpsList.empty()) _avgFpsList.resize(_avgCount);
  // Swaps the oldest rate for the new one, so the sum needs no loop. In a ring of 3 at a steady 60
  // the average reads 20, 40, then 60.
  _sumFps += static_cast<double>(fps) - std::exchange(_avgFpsList[_avgIndex], fps);
  AvgFPS = static_cast<float>(_sumFps / static_cast<double>(_avgFpsList.size()));

  _avgIndex = (_avgIndex + 1) % _avgFpsList.size();
  // Only the first return to slot 0 ends the warm-up.
  if (_avgIndex != 0 || ValidAvgFPS) return;
  Clear();  // The extremes of the warm-up say nothing about the game.
  ValidAvgFPS = true;
  OldAvgFPS = AvgFPS;
}

void FrameHelper::Comp_::ShowReadings() const {
  constexpr float MARGIN = 15;          // pixels
  constexpr float LINE_STEP = 0.0225f;  // of the screen's height
  constexpr float FULL_SIZE = 30;       // pixels; less where the lines would touch
  const float step = LINE_STEP * static_cast<float>(Host::ScreenSize().y);
  const auto show = [&](float line, float fps, std::string_view kind, unsigned rgb) {
    // On a screen 1080 high the step is 24.3 pixels, which also caps the text size.
    DebugOverlay::Label({MARGIN, MARGIN + line * step}, fmt::format("{:.1f} FPS{}", fps, kind), Color::FromRgb(rgb),
                        std::min(FULL_SIZE, step));
  };

  if (_avgFpsList.empty()) {
    show(0, FPS, "", 0x000000);
  } else {
    show(0, AvgFPS, " (AVG)", 0xFFEB04);
  }
  show(1, MinFPS, " (MIN)", 0xFF0000);
  show(2, MaxFPS, " (MAX)", 0x00FF00);
}

}  // namespace Korvel::Util
