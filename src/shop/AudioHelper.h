#pragma once

#include <memory>

namespace Engine {
class Sound;
}

namespace Quorbit::Shop::UI {

/// The shop's sounds, which its scene registers for all its views to play.
struct AudioHelper {
  enum class EAudioClipType { Roullet, GetItem, Button };

  static void AddClip(EAudioClipType type, std::shared_ptr<Engine::Sound> clip);
  /// Silent while the type has no clip.
  static void PlaySFX(EAudioClipType clipType);
};

/// The tick and the click with which every button of the shop answers.
void PlayButtonFeedback();

}  // namespace Quorbit::Shop::UI
