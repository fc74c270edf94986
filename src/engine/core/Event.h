#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// Names one listener of one event, for `Remove`.
enum class ListenerId : uint32_t { None };

/// Calls its listeners in the order they were added. A listener added while the event is raised first hears the next
/// raising; one removed meanwhile hears no more.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  /// The listener is dropped when `owner` is destroyed.
  ListenerId Listen(const Entity& owner, Callback callback) { return Add(&owner, true, std::move(callback)); }
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> ListenerId Listen(Owner& owner, Method method) {
    return Listen(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }
  /// For a listener that lives as long as the event, or removes itself.
  ListenerId Listen(Callback callback) { return Add({}, false, std::move(callback)); }

  void Remove(ListenerId id) {
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
  }
  void Remove(const Entity& owner) {
    RemoveIf([&owner](const Listener& listener) { return listener.owner.Target() == &owner; });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  void Raise(Args... args) {
    ++_depth;
    for (size_t i = 0, count = _listeners.size(); i < count; ++i) {
      if (_listeners[i]->IsLive()) _listeners[i]->callback(args...);
    }
    --_depth;
    Sweep();
  }
  bool IsRaising() const { return _depth > 0; }

 private:
  struct Listener {
    Callback callback;
    AnyRef owner;
    bool isOwned;
    ListenerId id;

    bool IsLive() const { return id != ListenerId::None && (!isOwned || owner); }
  };

  ListenerId Add(AnyRef owner, bool isOwned, Callback callback) {
    Sweep();
    const ListenerId id{++_lastId};
    _listeners.emplace_back(new Listener{std::move(callback), owner, isOwned, id});
    return id;
  }

  void RemoveIf(auto isMeant) {
    for (auto& listener : _listeners) {
      if (isMeant(*listener)) listener->id = ListenerId::None;
    }
    Sweep();
  }

  void Sweep() {
    if (!IsRaising()) std::erase_if(_listeners, [](const auto& listener) { return !listener->IsLive(); });
  }

  std::vector<std::unique_ptr<Listener>> _listeners;  // Boxed: a running callback must not move.
  uint32_t _lastId = 0;
  int _depth = 0;
};

}  // namespace Engine
