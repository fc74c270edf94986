/*
 * Runs coroutines across frames. `Start` runs a routine at once up to its first wait, whose
 * `await_suspend` notes in the current task what to resume and when; `Resume` compares those notes
 * with the clocks and runs the tasks that are due. While a coroutine executes, `current` must
 * point at its task, as that is how the awaiting code finds it. Ended tasks stay listed until the
 * sweep at the end of `Resume`.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Scheduler.h"

namespace Engine {
namespace {

struct Task {
  uint64_t id;
  const Component* owner;
  std::optional<Routine> routine;     // Owns the frames of the whole chain of nested routines.
  std::coroutine_handle<> innermost;  // Where the chain goes on.
  Wait wait = NextFrame();
  int64_t waitFrame = 0;
  bool isOnStack = false;
  bool isOver = false;

  /// A frame that is executing cannot be destroyed; `Run` does that once it has come to rest.
  void End() {
    isOver = true;
    if (!isOnStack) routine.reset();
  }
};

std::vector<std::unique_ptr<Task>> tasks;  // Sorted by id.
Task* current = nullptr;
uint64_t lastId = 0;

Task* FindRunning(uint64_t id) {
  const auto task = std::ranges::lower_bound(tasks, id, {}, &Task::id);
  return task != tasks.end() && (*task)->id == id && !(*task)->isOver ? task->get() : nullptr;
}

void Run(Task& task) {
  // Runs nest when a routine starts another, so `current` has to be put back for the outer one's
  // next wait.
  Task* outer = std::exchange(current, &task);
  task.isOnStack = true;
  task.innermost.resume();
  task.isOnStack = false;
  current = outer;
  if (task.isOver) task.End();
}

}  // namespace

Wait NextFrame() { return Wait(Wait::Point::Update); }
Wait Seconds(float seconds) { return Wait(Wait::Point::Update, Time::Now() + seconds); }
Wait RealSeconds(float seconds) { return Wait(Wait::Point::Update, 0, Time::Real() + seconds); }
Wait NextPhysicsStep() { return Wait(Wait::Point::PhysicsStep); }
Wait EndOfFrame() { return Wait(Wait::Point::EndOfFrame); }

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
  current->innermost = waiter;
  current->wait = *this;
  current->waitFrame = Time::Frame();
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(
    std::coroutine_handle<promise_type> finished) const noexcept {
  // A nested routine that finishes passes control to its awaiter, unless the task was stopped
  // meanwhile: then no more of the chain runs, and `Run` destroys it.
  if (finished.promise().caller && !current->isOver) return finished.promise().caller;
  current->isOver = true;
  return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const { return FindRunning(_id) != nullptr; }

void RoutineHandle::Stop() const {
  if (Task* task = FindRunning(_id)) task->End();
}

RoutineHandle Scheduler::Start(const Component& owner, Routine routine) {
  // Taken first, because the move below empties `routine`.
  const std::coroutine_handle<> frame = routine._frame;
  Task& task = *tasks.emplace_back(new Task{++lastId, &owner, std::move(routine), frame});
  Run(task);
  return RoutineHandle(task.id);
}

void Scheduler::StopAll(const Component& owner) {
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (tasks[i]->owner == &owner) tasks[i]->End();
  }
}

void Scheduler::Resume(Wait::Point point) {
  // The count is fixed and tasks are reached by index, because a resumed routine may start others
  // and make the vector reallocate.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    const Wait& wait = task.wait;
    if (task.isOver || wait._point != point) continue;
    // Keeps a routine from resuming in the frame in which it began to wait, so even `Seconds(0)`
    // lasts until a later one.
    if (point == Wait::Point::Update && task.waitFrame == Time::Frame()) continue;
    if (Time::Now() < wait._time || Time::Real() < wait._realTime) continue;
    if (!wait._routine || !FindRunning(wait._routine)) Run(task);
  }
  std::erase_if(tasks, [](const auto& task) { return task->isOver; });
}

bool Wait::await_ready() const { return _routine != 0 && !FindRunning(_routine); }

}  // namespace Engine
