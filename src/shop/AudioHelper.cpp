/*
 * Maps each kind of shop sound to a clip and plays it on request.
 */
#include "shop/AudioHelper.h"

#include <map>

#include "app/audio/AudioManager.h"
#include "app/services/HapticUtil.h"

namespace Quorbit::Shop::UI {
namespace {

// Weak, so that no sound outlives the resources that own it.
std::map<AudioHelper::EAudioClipType, std::weak_ptr<Engine::Sound>> _audioClipSet;

}  // namespace

// Only a weak reference is kept, so the caller must hold on to the clip. Adding a type again
// replaces its clip.
void AudioHelper::AddClip(EAudioClipType type, std::shared_ptr<Engine::Sound> clip) { _audioClipSet[type] = clip; }

void AudioHelper::PlaySFX(EAudioClipType clipType) {
  const auto found = _audioClipSet.find(clipType);
  if (found == _audioClipSet.end()) return;
  // A clip whose owner has released it is skipped silently.
  if (const auto clip = found->second.lock()) Korvel::Core::Audio::AudioManager::PlaySFX(clip);
}

void PlayButtonFeedback() {
  Common::HapticUtil::Haptic(Common::HapticPattern::LightImpact);
  AudioHelper::PlaySFX(AudioHelper::EAudioClipType::Button);
}

}  // namespace Quorbit::Shop::UI
