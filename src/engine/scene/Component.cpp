/*
 * Steps a component through its callbacks by comparing what it should be now with flags that
 * record what has already been called. Enabling, changes in the owner's activity and destruction
 * lead to `Settle`, which calls only what is due. Routines are tracked by a flag, so that stopping
 * them costs nothing when none was started.
 */
#include "engine/scene/Component.h"

#include "engine/core/Description.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"

namespace Engine {

std::string Component::Path() const { return _owner->Path(); }

void Component::SetEnabled(bool enabled) {
  _isEnabled = enabled;
  Settle();
}

void Component::Settle() {
  const auto isPresent = [this] { return _owner->IsActive() && !_isDying; };
  // The flag is set before the call, so a nested `Settle` from inside `OnCreate` does not create
  // twice.
  if (isPresent() && !std::exchange(_isCreated, true)) OnCreate();

  // Presence is asked again because `OnCreate` may have deactivated the object or destroyed this
  // component.
  if (const bool live = isPresent() && _isEnabled; live != _isLive) {
    _isLive = live;
    if (live) {
      Lifecycle::Join(*this);
      OnEnable();
    } else {
      Lifecycle::Leave(*this);
      OnDisable();
    }
  }
}

void Component::Destroy() { Lifecycle::DestroyLater(*this); }

void Component::DestroyNow() {
  if (std::exchange(_isDying, true)) return;
  StopAllRoutines();
  // With the dying flag set this can only disable, so `OnDisable` comes before `OnDestroy`.
  Settle();
  Finalize();
  Retire();
  _owner->Release(*this);
}

void Component::Finalize() {
  _isDying = true;
  if (std::exchange(_isCreated, false)) OnDestroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_owner->IsActive() || _isDying) {
    Log::Error("[Component.StartRoutine] {} cannot start a routine: '{}' is inactive", _type->name, Path());
    return {};
  }
  // Set first, since the routine runs at once and may itself call `StopAllRoutines`.
  _mayHaveRoutines = true;
  return Scheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(_mayHaveRoutines, false)) Scheduler::StopAll(*this);
}

const RecordType& Component::Description() const { return *_type->description; }

bool Component::Invoke(std::string_view name, const Node& argument) {
  const RecordType::Action* action = Description().FindAction(name);
  if (action) action->call(Record(), argument);
  return action != nullptr;
}

bool Component::RefersTo(const Entity& entity) const {
  bool found = false;
  Description().ForEachRef(Record(), [&](const AnyRef& ref) { found |= ref.Target() == &entity; });
  return found;
}

}  // namespace Engine
