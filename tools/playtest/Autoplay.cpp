/*
 * Plays the game without a person until the plan's goal is reached, and gives the log of its runs.
 * `Autoplay` asks the handlers in turn to act, while a `Referee`, hooked into the driver's frame
 * watcher, checks each frame. The referee ends play by throwing, which works even while a handler
 * is stepping frames of its own.
 */
#include "playtest/Autoplay.h"

#include <algorithm>

#include "app/startup/Loader.h"
#include "battle/flow/BattleManager.h"
#include "battle/objects/FinishLines.h"
#include "battle/player/Player.h"
#include "engine/core/Enum.h"
#include "playtest/autoplay/Autoplayer.h"
#include "playtest/autoplay/RunLog.h"

using namespace Engine;
using Quorbit::Battle;
using Quorbit::BattleManager;
using Quorbit::E_GamePhase;

namespace Playtest {
namespace {

/// In the order in which they are asked: what lies in front comes first.
constexpr bool (*HANDLERS[])(Autoplayer&) = {
    PlayBonusPopup, PlayFallOffers, PlayResult,

    PlayRaid,       PlayLobby,      PlayRewards,

    PlayTown,       PlayRun,
};

/// Seconds in one phase after which the game counts as stuck.
constexpr double PATIENCE = 180;

// Thrown on success, to unwind from whatever is running back to `Autoplay`. It does not derive
// from `std::exception`, so handlers for that type let it pass.
struct PlanIsDone {};

// With the finish line at z 200, a share of 0.5 has come once the player is at z 100. Without a
// finish line the answer is no.
bool HasCome(float share) {
  const auto* finish = Object::World().GetInChildren<Quorbit::AI_FinishLine>(Object::Include::Inactive);
  return finish && Battle().player->Owner().Position().z >= share * finish->Owner().Position().z;
}

/// Watches every frame, whoever plays it, and throws when it is time to stop.
class Referee {
 public:
  /// The watcher that was set goes on watching, first.
  Referee(Driver& driver, const AutoplayPlan& plan)
      : _driver(driver), _plan(plan), _outer(driver.FrameWatcher()), _phaseStart(driver.Clock()) {
    _driver.SetFrameWatcher([this] {
      if (_outer) _outer();
      Watch();
    });
  }
  Referee(const Referee&) = delete;
  // The watcher set above captures `this`, so it has to go with the object, also when an exception
  // ends play.
  ~Referee() { _driver.SetFrameWatcher(_outer); }

  const Node& Runs() const { return _log.Runs(); }

  void Watch() {
    // Goes first, so that `IsGoal` counts runs with this frame already seen.
    _log.Observe();
    const bool isInGame = Korvel::Core::Loader::IsDone() && BattleManager::Exists();
    const std::optional<E_GamePhase> phase = isInGame ? std::optional(Battle().phase) : std::nullopt;
    if (phase && IsGoal(*phase)) throw PlanIsDone();
    // Having no phase, as during loading, counts as a phase of its own and has the same limit. A
    // phase entered at 40 seconds fails once the clock is past 220.
    if (std::exchange(_phase, phase) != phase) _phaseStart = _driver.Clock();
    if (_driver.Clock() - _phaseStart > PATIENCE) throw Failure(DescribeDeadEnd());
  }

 private:
  bool IsGoal(E_GamePhase phase) const {
    if (phase == E_GamePhase::RUNNING && _plan.untilShare && HasCome(*_plan.untilShare)) return true;
    // The count of stages is only checked in the lobby, so play goes on after the last run until
    // the game is back there.
    return EnumName(phase) == _plan.untilPhase || (phase == E_GamePhase::LOBBY && _log.Count() >= _plan.stages);
  }

  // Gathers what is needed to see why play stopped: the state, the runs so far and the buttons
  // that could still be pressed.
  std::string DescribeDeadEnd() const {
    std::string buttons;
    for (const Widget& widget : VisibleWidgets()) {
      if (widget.isButton && widget.IsReachable()) buttons += " " + widget.path;
    }
    return fmt::format("the game is stuck at {} after the runs {}; its buttons are:{}", _driver.State().ToJson(),
                       Runs().ToJson(), buttons);
  }

  Driver& _driver;
  // Held by reference, so the plan must outlive the referee.
  const AutoplayPlan& _plan;
  std::function<void()> _outer;
  RunLog _log;
  std::optional<E_GamePhase> _phase;
  double _phaseStart;
};

}  // namespace

Node Autoplay(Driver& driver, const AutoplayPlan& plan) {
  Referee referee(driver, plan);
  Autoplayer player{driver, plan};
  try {
    // The first check comes before any move, so a goal that is already met ends play at once. The
    // loop has no exit of its own: `PlanIsDone` ends it with a result, and a `Failure` goes on to
    // the caller.
    for (referee.Watch();;) {
      const bool isInGame = Korvel::Core::Loader::IsDone() && BattleManager::Exists();
      const auto plays = [&player](auto handler) { return handler(player); };
      // `none_of` stops at the first handler that returns true, so those after it are not asked in
      // this turn. When no handler acts, one step lets the game's time go on.
      if (isInGame ? std::ranges::none_of(HANDLERS, plays) : !PlayShop(player)) driver.Step();
    }
  } catch (const PlanIsDone&) {
    return referee.Runs();
  }
}

}  // namespace Playtest
