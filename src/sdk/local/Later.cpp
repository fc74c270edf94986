/*
 * Delays callbacks by frames, as routines on one shared object.
 */
#include "sdk/local/Later.h"

#include "engine/scene/Object.h"

using namespace Engine;

namespace Sdk::Local {
namespace {

// Taken by value because the coroutine outlives its caller's arguments. At 0 frames or fewer it
// delivers without waiting.
Routine Deliver(std::function<void()> deliver, int frames) {
  while (frames-- > 0) co_await NextFrame();
  deliver();
}

}  // namespace

Courier& Courier::Shared() {
  static Ref<Courier> shared;
  if (!shared) {
    Object& object = Object::Create("Services");
    object.KeepAcrossScenes();
    shared = &object.Add<Courier>();
  }
  return *shared;
}

void Later(std::function<void()> deliver, int frames) {
  Courier::Shared().StartRoutine(Deliver(std::move(deliver), frames));
}

}  // namespace Sdk::Local
