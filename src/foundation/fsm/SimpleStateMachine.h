#pragma once

#include <map>
#include <memory>

#include "engine/core/Enum.h"
#include "foundation/fsm/SimpleState.h"

namespace Korvel::Util::SimpleFSM {

/// Keeps one of a set of states current, keyed by an enumeration. Its holder calls `Update` once a frame.
template <class TKey>
class SimpleStateMachine {
 public:
  using State = SimpleState<TKey>;
  /// Shared, so that a state outlives a release that it brings about itself.
  using StateSet = std::map<TKey, std::shared_ptr<State>>;

  SimpleStateMachine() = default;
  SimpleStateMachine(const SimpleStateMachine&) = delete;
  SimpleStateMachine& operator=(const SimpleStateMachine&) = delete;
  virtual ~SimpleStateMachine() = default;

  /// A new state of each type, under its own key.
  template <class... States>
  static std::shared_ptr<StateSet> SetOf() {
    auto set = std::make_shared<StateSet>();
    for (const std::shared_ptr<State>& state : {std::shared_ptr<State>(std::make_shared<States>())...})
      (*set)[state->StateKey()] = state;
    return set;
  }

  bool IsInited() const { return _stateSet != nullptr; }
  virtual State* CurrentState() const { return _currentState.get(); }
  /// The value 0 while no state is current.
  virtual TKey CurrentStateKey() const { return _currentState ? _currentState->StateKey() : TKey{}; }

  /// Takes the caller's set itself, which `Release` empties, and initialises its states. It enters none.
  virtual void Init(std::shared_ptr<StateSet> stateSet, Engine::Component* owner, const std::any& initParam = {}) {
    Release();
    if (!stateSet) return Engine::Log::Error("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
    if (!owner || owner->IsDestroyed()) {
      return Engine::Log::Error(
          "[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 사용하지 못할 수 "
          "있습니다.");
    }
    _stateSet = std::move(stateSet);
    for (const auto& [key, state] : *_stateSet) {
      if (state) state->Init(owner, std::bind_front(&SimpleStateMachine::ChangeState, this), initParam);
    }
  }

  virtual void Update() {
    if (const auto state = _currentState) state->Update();
  }

  /// Releases every state, and finishes none.
  virtual void Release() {
    _currentState = nullptr;
    const auto stateSet = std::exchange(_stateSet, nullptr);
    if (!stateSet) return;
    for (const auto& [key, state] : *stateSet) {
      if (state) state->Release();
    }
    stateSet->clear();
  }

  /// Finishes the current state and starts the one of `key`, even if that is the same. The new state is current before
  /// it starts, so it may change state again from there.
  virtual void ChangeState(TKey key, const std::any& param = {}) {
    const auto next = Find(key);
    if (!next) return;
    const TKey previousKey = CurrentStateKey();
    if (const auto previous = _currentState) previous->Finish(next->StateKey());
    _currentState = next;
    next->Start(previousKey, param);
  }

 private:
  std::shared_ptr<State> Find(TKey key) const {
    constexpr std::string_view TAG = "[SimpleFSM.SimpleStateMachine.ChangeState]";
    if (!_stateSet) {
      Engine::Log::Error("{} 사용할 상태가 하나도 없습니다.", TAG);
      return nullptr;
    }
    const auto entry = _stateSet->find(key);
    if (entry == _stateSet->end()) {
      Engine::Log::Error("{} 변경할 상태를 찾을 수 없습니다. 변경할 상태: {}", TAG, Engine::EnumName(key));
      return nullptr;
    }
    if (!entry->second)
      Engine::Log::Error("{} 변경할 상태가 정상이 아닙니다. 변경할 상태: {}", TAG, Engine::EnumName(key));
    return entry->second;
  }

  std::shared_ptr<StateSet> _stateSet;
  std::shared_ptr<State> _currentState;
};

}  // namespace Korvel::Util::SimpleFSM
