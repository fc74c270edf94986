#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

/// Collects the error lines logged while it lives. One that is never taken fails the test.
class ErrorLines {
 public:
  ErrorLines();
  ErrorLines(const ErrorLines&) = delete;
  ~ErrorLines();

  /// The lines since the last call.
  std::vector<std::string> Take() { return std::exchange(_lines, {}); }
  /// Takes them, failing the test with each.
  void FailOnAny();

 private:
  std::vector<std::string> _lines;
  Engine::ListenerId _listener;
};
