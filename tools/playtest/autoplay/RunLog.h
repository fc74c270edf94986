#pragma once

#include <optional>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Quorbit {
class BattleManager;
}

namespace Playtest {

/// Notes how each run went. A run lasts from its start tap until its scene is left.
class RunLog {
 public:
  /// After each frame.
  void Observe();

  /// Those that have ended.
  const Engine::Node& Runs() const { return _runs; }
  int Count() const { return _count; }

 private:
  struct Run {
    Engine::Ref<Quorbit::BattleManager> battle;
    int stage = 0;
    int coinsBefore = 0;
    const char* outcome = "fell";
    int level = 0;       // When it met the last enemy, or fell.
    double seconds = 0;  // To the finish line.
  };

  void Follow(Run& run);
  void Close(const Run& run);

  std::optional<Run> _run;
  Engine::Node _runs = Engine::Node::List();
  int _count = 0;
};

}  // namespace Playtest
