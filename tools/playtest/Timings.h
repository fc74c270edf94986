#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Stopwatch.h"

namespace Playtest {

/// What a stretch of frames cost on this machine.
class Timings {
 public:
  void Add(const Engine::HeadlessHost::FrameCost& cost);
  Engine::Node Report();

 private:
  Engine::Stopwatch _stopwatch;
  int _frames = 0;
  std::vector<float> _updateMs;
  std::vector<float> _renderMs;
  double _longestLoadMs = 0;
  double _loadMs = 0;  // Of the load that is going on.
  bool _isLoading = false;
  int _triangles = 0;
  int _drawCalls = 0;
};

}  // namespace Playtest
