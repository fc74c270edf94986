#pragma once

#include <any>
#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Korvel::Util::SimpleFSM {

/// One state of a `SimpleStateMachine`. A subclass names its key and overrides the hooks that it needs.
template <class TKey>
class SimpleState {
 public:
  using ChangeCallback = std::function<void(TKey, const std::any&)>;

  virtual ~SimpleState() = default;
  virtual TKey StateKey() const = 0;

  // For the machine.

  void Init(Engine::Component* owner, ChangeCallback onChangeState, const std::any& initParam) {
    Release();
    _owner = owner;
    _onChangeState = std::move(onChangeState);
    Init_(initParam);
  }
  void Release() {
    _owner = nullptr;
    _onChangeState = nullptr;
    Release_();
  }
  void Start(TKey preStateKey, const std::any& startParam) { Start_(preStateKey, startParam); }
  void Finish(TKey nextStateKey) { Finish_(nextStateKey); }
  void Update() { Update_(); }

 protected:
  virtual void Init_(const std::any& /*initParam*/) {}
  virtual void Release_() {}
  virtual void Start_(TKey /*preStateKey*/, const std::any& /*startParam*/) {}
  virtual void Finish_(TKey /*nextStateKey*/) {}
  virtual void Update_() {}

  /// Asks the machine to change at once; does nothing once this state is released.
  void ChangeState(TKey key, const std::any& param = {}) {
    // A copy, since the change may end in this state's release.
    if (const ChangeCallback change = _onChangeState) change(key, param);
  }

  /// Runs the routine on the machine's owner.
  Engine::RoutineHandle StartCoroutine(Engine::Routine routine) {
    if (_owner) return _owner->StartRoutine(std::move(routine));
    Engine::Log::Error("[SimpleFSM.SimpleState.StartCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
    return {};
  }
  void StopCoroutine(Engine::RoutineHandle routine) {
    if (_owner) routine.Stop();
  }

 private:
  Engine::Ref<Engine::Component> _owner;
  ChangeCallback _onChangeState;
};

/// A state whose key is a part of its type.
template <auto Key>
class KeyedState : public SimpleState<decltype(Key)> {
 public:
  decltype(Key) StateKey() const final { return Key; }
};

}  // namespace Korvel::Util::SimpleFSM
