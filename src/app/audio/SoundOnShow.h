#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class Sound;
}

namespace Quorbit {

/// Plays an effect, unless effects are muted, each time its object appears: a popup's chime, a banner's cheer.
class SoundOnShow final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<SoundOnShow>& field);

 private:
  void OnEnable() override;

  std::shared_ptr<Engine::Sound> clip;
  float volume = 1;
};

}  // namespace Quorbit
