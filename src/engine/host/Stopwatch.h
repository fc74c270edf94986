#pragma once

#include <chrono>

namespace Engine {

/// Measures the machine's real time. For the hosts and for benchmarks: a game that read it would not be repeatable.
class Stopwatch {
 public:
  double Seconds() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }
  double Milliseconds() const { return Seconds() * 1000; }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _start = Clock::now();
};

}  // namespace Engine
