#pragma once

#include "engine/scene/Routine.h"

namespace Korvel::Util {

/// A signal for a routine to wait on, again and again: `co_await waiter.Wait()`. It must outlive the wait.
class CoroutineWaiter {
 public:
  /// Ends at once when the signal has come already.
  Engine::Routine Wait() {
    while (_isWait) co_await Engine::NextFrame();
    _isWait = true;
  }
  void Signal() { _isWait = false; }

 private:
  bool _isWait = true;
};

}  // namespace Korvel::Util
