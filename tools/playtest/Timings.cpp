/*
 * Gathers the cost of frames and sums it up in a report. `Add` sorts each frame into ordinary
 * samples or a scene load, so that loads do not distort the spread of update times.
 */
#include "playtest/Timings.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

#include "engine/render/Graphics.h"

using namespace Engine;

namespace Playtest {
namespace {

double Hundredths(double value) { return std::round(value * 100) / 100; }

Node Spread(std::vector<float>& samples) {
  std::sort(samples.begin(), samples.end());
  // Takes the sample at the rank rounded up: of 5, the median is the third, and of 10, p99 is the
  // largest. It needs the sorting above.
  const auto at = [&](double share) {
    return samples.empty() ? 0 : Hundredths(samples[CeilToInt(share * samples.size()) - 1]);
  };
  return Node::Map({{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}});
}

double ResidentMegabytes() {
  double totalPages = 0, residentPages = 0;
  // The file's second number is the resident size in pages.
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

}  // namespace

void Timings::Add(const HeadlessHost::FrameCost& cost) {
  ++_frames;
  if (cost.drawMs > 0) {
    _triangles = std::max(_triangles, Graphics::LastFrame().triangles);
    _drawCalls = std::max(_drawCalls, Graphics::LastFrame().drawCalls);
  }

  // A load lasts through the new scene's first frame, in which it sets itself up and is drawn for the first time.
  // The frame that loads has drawn the old scene before.
  const bool wasLoading = std::exchange(_isLoading, cost.didLoadScene);
  if (wasLoading || _isLoading) {
    // A load frame with 300 ms of update, then a first frame with 50 of update and 20 of drawing,
    // makes 370.
    _loadMs = (wasLoading ? _loadMs + cost.drawMs : 0) + cost.updateMs;
    _longestLoadMs = std::max(_longestLoadMs, _loadMs);
  }
  if (!wasLoading && !_isLoading) _updateMs.push_back(cost.updateMs);
  // The loading frame's own drawing still counts here, as it showed the old scene.
  if (!wasLoading && cost.drawMs > 0) _renderMs.push_back(cost.drawMs);
}

Node Timings::Report() {
  return Node::Map({
      {"frames", _frames},
      {"realSeconds", Hundredths(_stopwatch.Seconds())},
      {"updateMs", Spread(_updateMs)},
      {"renderMs", Spread(_renderMs)},
      {"sceneLoadMs", Hundredths(_longestLoadMs)},
      {"triangles", _triangles},
      {"drawCalls", _drawCalls},
      {"rssMb", Hundredths(ResidentMegabytes())},
  });
}

}  // namespace Playtest
