#pragma once

#include "engine/scene/Routine.h"

namespace Engine {

class Component;

/// Keeps the started routines and resumes them, in the order they were started.
class Scheduler {
 public:
  static RoutineHandle Start(const Component& owner, Routine routine);
  static void StopAll(const Component& owner);
  /// Resumes the routines whose wait is over at this point of the frame.
  static void Resume(Wait::Point point);
};

}  // namespace Engine
