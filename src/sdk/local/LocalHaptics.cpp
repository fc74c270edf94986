#include "engine/host/Host.h"
#include "sdk/Haptics.h"

namespace Sdk {
namespace Local {
namespace {

constexpr float TRANSIENT_SECONDS = 0.04f;

/// A game pad's rumble, which knows no sharpness. Presets are for a phone's own motor and never reach a pad.
class LocalHaptics final : public Haptics {
 public:
  void PlayPreset(HapticPattern) override {}
  void PlayTransient(float intensity, float) override { Engine::Host::Rumble(intensity, TRANSIENT_SECONDS); }
  void PlayContinuous(float intensity, float, float seconds, HapticPattern) override {
    Engine::Host::Rumble(intensity, seconds);
  }
  void StopContinuous() override { StopAll(); }
  void StopAll() override { Engine::Host::Rumble(0, 0); }
};

}  // namespace
}  // namespace Local

std::unique_ptr<Haptics> Haptics::MakeStandIn() { return std::make_unique<Local::LocalHaptics>(); }

}  // namespace Sdk
