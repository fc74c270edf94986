/*
 * Hands the clip to the shared `SoundManager` whenever the component is enabled, and does nothing
 * when there is no manager.
 */
#include "app/audio/SoundOnShow.h"

#include "app/audio/SoundManager.h"
#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"

namespace Quorbit {

void SoundOnShow::Describe(Engine::Fields<SoundOnShow>& field) { ENGINE_FIELDS(field, clip, volume); }

void SoundOnShow::OnEnable() {
  if (SoundManager* sounds = SoundManager::Shared()) sounds->PlaySfx(clip, volume);
}

}  // namespace Quorbit
