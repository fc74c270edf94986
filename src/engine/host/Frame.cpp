#include "engine/host/Frame.h"

#include "engine/animation/AnimationSet.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/Pause.h"
#include "engine/host/Platform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Registry.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Spline.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Ui.h"

namespace Engine {

void RegisterEngine() {
  Graphics::Register();
  RegisterAudio();
  RegisterPhysics();
  Register<Animator, AnimationSet>();
  Register<Spline>();
  Ui::Register();
}

static void RunCoveredFrame(double realSeconds) {
  Time::Skip(realSeconds);
  Ui::DispatchPointer();
  // A click may just have taken the cover away.
  if (Host::Cover* cover = Host::CurrentCover()) cover->OnCoveredFrame(std::min<float>(realSeconds, Time::MAX_FRAME));
  Ui::UpdateLayout();
  Platform::Current().DrawFrame();
  Lifecycle::RunDestruction();
  Prefs::SaveIfDue();
}

static void RunAnimation() {
  const Camera* camera = Camera::Main();
  Animator::UpdateAll(camera ? &camera->Owner() : nullptr);
}

bool RunFrame(double realSeconds) {
  Input::BeginFrame();
  Pause::Refresh();
  if (Host::CurrentCover()) {
    RunCoveredFrame(realSeconds);
    return false;
  }

  Time::Advance(realSeconds);
  Ui::DispatchPointer();
  AudioSource::AdvanceAll();
  Lifecycle::RunFirstFrames();

  while (Time::TakePhysicsStep()) {
    Lifecycle::RunPhysicsSteps();
    Physics::Step();
    Scheduler::Resume(Wait::Point::PhysicsStep);
  }
  Physics::FinishSteps();

  Lifecycle::RunUpdates();
  Scheduler::Resume(Wait::Point::Update);
  Lifecycle::RunFirstFrames();  // What this frame made is never drawn before it has set itself up.
  RunAnimation();
  Lifecycle::RunAfterUpdates();

  Ui::UpdateLayout();
  Platform::Current().DrawFrame();

  Scheduler::Resume(Wait::Point::EndOfFrame);
  Lifecycle::RunDestruction();
  const bool didLoad = Scenes::RunLoads();
  Prefs::SaveIfDue();
  return didLoad;
}

}  // namespace Engine
