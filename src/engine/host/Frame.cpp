#include "engine/host/Frame.h"

#include <utility>

#include "engine/animation/AnimationSet.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/Pause.h"
#include "engine/host/Platform.h"
#include "engine/host/Stopwatch.h"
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

namespace {

/// Times the steps of a frame's update, cheaply enough to stay on, and names the slowest in the log when the whole
/// took longer than a frame may. Drawing, which may wait for the display, and scene loads are left out.
class StepTimer {
 public:
  void Lap(const char* step) {
    const double now = _clock.Milliseconds();
    const double spent = now - std::exchange(_last, now);
    _total += spent;
    if (spent > _slowestMs) _slowestMs = spent, _slowest = step;
  }
  void Skip() { _last = _clock.Milliseconds(); }

  void Report() const {
    if (_total > SLOW_UPDATE_MS)
      Log::Warning("[Frame] an update took {:.1f} ms, {:.1f} of them in {}", _total, _slowestMs, _slowest);
  }

 private:
  static constexpr double SLOW_UPDATE_MS = 20;

  Stopwatch _clock;
  double _last = 0, _total = 0, _slowestMs = 0;
  const char* _slowest = "";
};

}  // namespace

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
  static bool wasLoading = false;  // The first frame of a new scene sets it up, which is part of its load.
  StepTimer steps;
  Input::BeginFrame();
  Pause::Refresh();
  if (Host::CurrentCover()) {
    RunCoveredFrame(realSeconds);
    return false;
  }

  Time::Advance(realSeconds);
  Ui::DispatchPointer();
  steps.Lap("input");
  AudioSource::AdvanceAll();
  steps.Lap("sound");
  Lifecycle::RunFirstFrames();
  steps.Lap("first frames");

  while (Time::TakePhysicsStep()) {
    Lifecycle::RunPhysicsSteps();
    steps.Lap("physics steps");
    Physics::Step();
    steps.Lap("physics");
    Scheduler::Resume(Wait::Point::PhysicsStep);
    steps.Lap("routines");
  }
  Physics::FinishSteps();
  steps.Lap("physics");

  Lifecycle::RunUpdates();
  steps.Lap("updates");
  Scheduler::Resume(Wait::Point::Update);
  steps.Lap("routines");
  Lifecycle::RunFirstFrames();  // What this frame made is never drawn before it has set itself up.
  steps.Lap("first frames");
  RunAnimation();
  steps.Lap("animation");
  Lifecycle::RunAfterUpdates();
  steps.Lap("after updates");

  Ui::UpdateLayout();
  steps.Lap("layout");
  Platform::Current().DrawFrame();
  steps.Skip();

  Scheduler::Resume(Wait::Point::EndOfFrame);
  steps.Lap("routines");
  Lifecycle::RunDestruction();
  steps.Lap("destruction");
  const bool didLoad = Scenes::RunLoads();
  steps.Skip();
  Prefs::SaveIfDue();
  steps.Lap("saving");
  if (!std::exchange(wasLoading, didLoad) && !didLoad) steps.Report();
  return didLoad;
}

}  // namespace Engine
