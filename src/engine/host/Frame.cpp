#include "engine/host/Frame.h"

#include "engine/animation/AnimationSet.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/resources/Registry.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Spline.h"

namespace Engine {

void RegisterEngine() {
  Register<Animator, AnimationSet>();
  Register<Spline>();
}

void RunFrame(double realSeconds) {
  Time::Advance(realSeconds);
  Lifecycle::RunFirstFrames();

  while (Time::TakePhysicsStep()) {
    Lifecycle::RunPhysicsSteps();
    Scheduler::Resume(Wait::Point::PhysicsStep);
  }

  Lifecycle::RunUpdates();
  Scheduler::Resume(Wait::Point::Update);
  Lifecycle::RunFirstFrames();  // What this frame made is never drawn before it has set itself up.
  Animator::UpdateAll(nullptr);
  Lifecycle::RunAfterUpdates();

  Scheduler::Resume(Wait::Point::EndOfFrame);
  Lifecycle::RunDestruction();
  Scenes::RunLoads();
}

}  // namespace Engine
