#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

/// Something a routine can `co_await`; see `NextFrame` and the functions after it.
class [[nodiscard]] Wait {
 public:
  /// The points of a frame at which routines resume.
  enum class Point { PhysicsStep, Update, EndOfFrame };

  explicit Wait(Point point, double time = 0, double realTime = 0, uint64_t routine = 0)
      : _point(point), _time(time), _realTime(realTime), _routine(routine) {}

  bool await_ready() const;
  void await_suspend(std::coroutine_handle<> waiter) const;
  void await_resume() const {}

 private:
  friend class Scheduler;

  Point _point;
  double _time;       // Not before this `Time::Now`,
  double _realTime;   // nor this `Time::Real`,
  uint64_t _routine;  // nor while this routine runs.
};

/// Resumes after the next frame's updates.
Wait NextFrame();
/// Resumes after the updates of the first later frame by which so much scaled time has passed.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Resumes after the next physics step and its contacts.
Wait NextPhysicsStep();
/// Resumes once the frame is drawn.
Wait EndOfFrame();

/// Names a started routine. It is true while the routine runs, and can be awaited to wait for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  /// Does nothing to a finished routine. One that is stopped from within itself runs on to its next wait.
  void Stop() const;
  Wait operator co_await() const { return Wait(Wait::Point::Update, 0, 0, _id); }

 private:
  friend class Scheduler;
  explicit RoutineHandle(uint64_t id) : _id(id) {}

  uint64_t _id = 0;
};

/// Work that spans frames, written as a coroutine. It does nothing until it is given to `Component::StartRoutine`, or
/// awaited by another routine, which runs it as a part of itself.
///
/// Its arguments must go by value, and it must never be a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) const noexcept;
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { std::terminate(); }

    std::coroutine_handle<> caller;
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    _frame.promise().caller = caller;
    return _frame;
  }
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

  std::coroutine_handle<promise_type> _frame;
};

}  // namespace Engine
