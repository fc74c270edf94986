#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Registry.h"
#include "engine/scene/Lifecycle.h"
#include "support/EngineTest.h"

using namespace Engine;

// The replacements below pair `new` with `free`, which is right for them; g++ sees only the standard pairing when it
// inlines them in an optimised build.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Every allocation of the main thread is counted while `counting` is set. The other threads (sound, HTTP) are left out:
// they have storage of their own to manage.
namespace {

thread_local bool counting = false;
std::atomic<long> allocations = 0;

void* Allocate(std::size_t size, std::size_t alignment) {
  if (counting) ++allocations;
  void* memory = alignment <= alignof(std::max_align_t)
                     ? std::malloc(size ? size : 1)
                     : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (!memory) throw std::bad_alloc();
  return memory;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size, 0); }
void* operator new[](std::size_t size) { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
// The forms that return null in place of throwing, so that every allocation comes from `Allocate` and every release
// meets the allocator that made it.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size, 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size, static_cast<std::size_t>(alignment));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
  return operator new(size, alignment, tag);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace {

/// Runs each frame and at each physics step, as a game's component does, and notes that it ran.
class Busy final : public Component {
 public:
  static inline int updates = 0;

 private:
  void OnUpdate() override { ++updates; }
  void OnPhysicsStep() override { ++updates; }
  void OnAfterUpdate() override { ++updates; }
};

/// A routine that waits on a frame, on a physics step and on a time, over and over.
class Waiter final : public Component {
  void OnFirstFrame() override { StartRoutine(Co_Wait()); }
  static Routine Co_Wait() {
    for (;;) {
      co_await NextFrame();
      co_await NextPhysicsStep();
      co_await Seconds(0.05f);
    }
  }
};

// What a stage holds: running figures in fog on a track, a HUD in four scripts, a body resting on the ground, a
// trail and a looping emitter, music, routines and per-frame components.
constexpr std::string_view STAGE = R"(
children:
  - name: Camera
    position: [0, 9, -10]
    rotation: [22, 0, 0]
    Camera: {fieldOfView: 55}
    Fog: {}
  - name: Track
    BoxCollider: {size: [14, 1, 300], center: [0, -0.5, 140]}
    ModelRenderer:
      model: {shapes: [{box: [14, 1, 300], at: [0, -0.5, 140], color: tint}]}
      material: {_MainTex: Pictures/Track/SkyCity, mapping: World, tiling: 0.125}
  - name: Crate
    position: [4, 0.5, 6]
    Body: {mass: 2}
    BoxCollider: {}
  - name: Row
    position: [-3.75, 0, 8]
    repeat: {count: 4, step: [0, 0, 3]}
    children:
      - {from: Prefabs/Figures/Fodder, rotation: [0, 180, 0], Busy: {}, Waiter: {}, repeat: {count: 6, step: [1.5, 0, 0]}}
  - {from: Prefabs/Effects/Carried/Boost, position: [0, 1, 4]}
  - {name: Music, AudioSource: {clip: Sounds/SFX/Applause, loop: true, playOnEnable: true}}
  - name: Hud
    Canvas: {}
    children:
      - name: Counter
        Rect: {anchor: top, position: [0, -90], size: [320, 80]}
        Image: {picture: Pictures/UI/Pill, color: ink/0.6}
        children:
          - {name: Amount, Text: {text: "12,345 مرحبا สวัสดี 你好", size: 40}}
)";

class FrameCostTest : public EngineTest {
 protected:
  FrameCostTest() {
    Register<Busy, Waiter>();
    HeadlessOptions drawing;
    drawing.drawsEveryFrame = true;
    Restart(drawing);
    Audio::Open(Audio::Output::Loopback);  // So that the music really plays.
  }
  ~FrameCostTest() override { Audio::Close(); }

  /// The allocations of the main thread over that many frames.
  long AllocationsOver(int frames) {
    allocations = 0;
    counting = true;
    RunFrames(frames);
    counting = false;
    return allocations;
  }
};

TEST_F(FrameCostTest, AFrameThatCreatesNothingAllocatesNothing) {
  const Object& stage = Spawn(std::string(STAGE));
  RunSeconds(2);  // The glyphs, the caches and the pools reach their size.
  Busy::updates = 0;

  EXPECT_EQ(AllocationsOver(120), 0);
  EXPECT_GT(Busy::updates, 0);
  EXPECT_GT(Graphics::LastFrame().triangles, 24 * 500);  // The figures were drawn, not left out.
  EXPECT_TRUE(stage.FindChild("Music")->Get<AudioSource>()->IsPlaying());
}

TEST_F(FrameCostTest, InactiveObjectsAreNotVisitedEachFrame) {
  Spawn(std::string(STAGE));
  Object& asleep = Spawn(R"(
name: Asleep
active: false
children:
  - {from: Prefabs/Figures/Fodder, Busy: {}, Waiter: {}, repeat: {count: 400}}
)");
  for (int i = 0; i < 400; ++i) Spawn("{active: false, Busy: {}, Waiter: {}}");
  RunSeconds(2);
  const int objects = Lifecycle::ObjectCount();
  Busy::updates = 0;

  EXPECT_EQ(AllocationsOver(120), 0);
  // Only the two dozen figures of the stage ran: two callbacks a frame and one a step each.
  EXPECT_LE(Busy::updates, 24 * (2 * 120 + 120));
  EXPECT_EQ(Lifecycle::ObjectCount(), objects);
  EXPECT_FALSE(asleep.IsActiveSelf());
}

}  // namespace
