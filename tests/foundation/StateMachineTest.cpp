/*
 * Drives a state machine whose states append each call they get to one shared string, so that a
 * test compares the exact order of calls with a literal. The fixture fills the state set, hands it
 * to the machine with an owner object, and then empties the string. Plain changes, a change made
 * during a start, refused changes and a second Init are each checked that way.
 */
#include "foundation/FoundationTest.h"
#include "foundation/fsm/SimpleStateMachine.h"
#include "foundation/util/SimpleRotation.h"

using namespace Engine;
using namespace Korvel::Util::SimpleFSM;

namespace {

enum class Step { Enter, Walk, Exit };
using Machine = SimpleStateMachine<Step>;

/// Writes its calls down, and goes straight on to the step that it is started with.
class Witness final : public SimpleState<Step> {
 public:
  Witness(Step key, std::string& calls) : _key(key), _calls(calls) {}
  Step StateKey() const override { return _key; }

 private:
  void Release_() override { Note("release"); }
  void Update_() override { Note("update"); }
  void Finish_(Step next) override { Note("to", EnumName(next)); }
  void Start_(Step previous, const std::any& param) override {
    Note("from", EnumName(previous));
    // This runs inside the machine's own start of the state, so the nested change finishes this
    // state before the outer ChangeState returns.
    if (param.has_value()) ChangeState(std::any_cast<Step>(param));
  }
  void Note(std::string_view call, std::string_view other = {}) {
    _calls += fmt::format("{}.{}({}) ", EnumName(_key), call, other);
  }

  Step _key;
  std::string& _calls;
};

class StateMachine : public FoundationTest {
 protected:
  StateMachine() {
    // Exit gets no entry, which the test of refused changes relies on.
    for (const Step step : {Step::Enter, Step::Walk}) (*states)[step] = std::make_shared<Witness>(step, calls);
    machine.Init(states, &Spawn("{}").Add<Korvel::Util::SimpleRotation>());
    calls.clear();
  }

  std::string calls;
  std::shared_ptr<Machine::StateSet> states = std::make_shared<Machine::StateSet>();
  Machine machine;
};

TEST_F(StateMachine, FinishesOneStateBeforeItStartsTheNext) {
  machine.Update();
  machine.ChangeState(Step::Walk);
  machine.ChangeState(Step::Walk);
  machine.Update();
  // The first Update leaves no trace, as no state is current yet. The second change to Walk is not
  // skipped: it finishes Walk and starts it again.
  EXPECT_EQ(calls, "Walk.from(Enter) Walk.to(Walk) Walk.from(Walk) Walk.update() ");
}

TEST_F(StateMachine, AStateMayMoveOnWhileItStarts) {
  machine.ChangeState(Step::Enter, Step::Walk);
  EXPECT_EQ(calls, "Enter.from(Enter) Enter.to(Walk) Walk.from(Enter) ");
  EXPECT_EQ(machine.CurrentStateKey(), Step::Walk);
}

TEST_F(StateMachine, RefusesWhatItDoesNotHold) {
  machine.ChangeState(Step::Walk);
  machine.ChangeState(Step::Exit);
  ExpectError("찾을 수 없습니다. 변경할 상태: Exit");
  (*states)[Step::Exit] = nullptr;
  machine.ChangeState(Step::Exit);
  ExpectError("정상이 아닙니다. 변경할 상태: Exit");
  EXPECT_EQ(calls, "Walk.from(Enter) ");
}

TEST_F(StateMachine, InitReleasesWithoutFinishingAndNeedsAnOwner) {
  machine.ChangeState(Step::Walk);
  machine.Init(std::make_shared<Machine::StateSet>(), nullptr);
  ExpectError("coroutineOwner");
  EXPECT_EQ(calls, "Walk.from(Enter) Enter.release() Walk.release() ");
  // Init empties the old set itself, and the fixture sees that because it shares the pointer.
  EXPECT_TRUE(states->empty());
  EXPECT_EQ(machine.CurrentState(), nullptr);
  machine.ChangeState(Step::Walk);
  ExpectError("사용할 상태가 하나도 없습니다");
}

}  // namespace
