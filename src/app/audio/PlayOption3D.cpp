/*
 * Puts a set of 3D sound settings onto an audio source, with the position going to the object that
 * owns it.
 */
#include "app/audio/PlayOption3D.h"

#include "engine/scene/Object.h"

namespace Korvel::Core::Audio {

const PlayOption3D PlayOption3D::Empty{};

PlayOption3D PlayOption3D::GenerateDefaultOption() { return {.DopplerLevel = 1, .MinDistance = 1, .MaxDistance = 500}; }

bool PlayOption3D::ApplyOption(Engine::AudioSource* source) const {
  if (!source) return false;
  source->Owner().SetPosition(WorldPosition);
  // Doppler and spread are brought into range, so 7 becomes 5 and 400 degrees become 360; blend
  // and distances pass unchanged.
  source->spatial = {.blend = SpatialBlend,
                     .doppler = std::clamp(DopplerLevel, 0.0f, 5.0f),
                     .spread = static_cast<float>(std::clamp(Spread, 0, 360)),
                     .rolloff = RolloffMode,
                     .minDistance = MinDistance,
                     .maxDistance = MaxDistance};
  return true;
}

}  // namespace Korvel::Core::Audio
