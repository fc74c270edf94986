#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "foundation/singleton/MonoSingleton.h"

namespace Quorbit {

/// The game's everyday sound player: effects on fifty sources used strictly in turn, and one channel of music.
class SoundManager final : public MonoSingleton<SoundManager> {
 public:
  static constexpr int maxSfxCount = 50;

  /// Adds the sources, unless they are there, and from then on gives every button its click. Whatever needs one first
  /// also does this.
  void Init();

  /// Cuts whatever the next source was playing. Null when effects are muted.
  Engine::AudioSource* PlaySfx(std::shared_ptr<Engine::Sound> clip, float volume = 1, float pitch = 1);
  /// The clip "Sounds/SFX/<name>"; null also when there is none.
  Engine::AudioSource* PlaySfx(std::string_view name, float volume = 1);
  /// At whatever pitch the next source last had.
  void PlayRandomSfx(std::span<const std::string> names) { PlayRandomSfx(1, names); }
  void PlayRandomSfx(float volume, std::span<const std::string> names);
  void StopAllSfx();
  void PauseAllSfx();
  /// Also plays again the clips that had ended.
  void ResumeAllSfx();
  void MuteSfx();
  void UnmuteSfx() { muteSfx = false; }

  /// The clip "Sounds/BGM/<name>".
  void PlayBgm(std::string_view name);
  void PlayBgm(std::shared_ptr<Engine::Sound> clip);
  void PauseBgm();
  void ResumeBgm();
  void StopBgm();
  /// A fade takes a second for the whole range. One asked for during its opposite follows it.
  void FadeOutBgm() { FadeBgm(Fade::Out); }
  void FadeInBgm() { FadeBgm(Fade::In); }
  void MuteBgm();
  void UnmuteBgm();
  void SetBgmVolume(float volume);

  // These do nothing: each effect comes with its volume, and the engine keeps the clips that it has loaded.
  void SetSfxVolume(float) {}
  void PreloadClip(std::string_view) {}
  void ClearPreloadedClip() {}

  bool muteBgm = false;
  bool muteSfx = false;

 private:
  enum class Fade { Out, In };

  Engine::AudioSource& Bgm();
  Engine::AudioSource& PlayInTurn(std::shared_ptr<Engine::Sound> clip, float volume, std::optional<float> pitch);
  void FadeBgm(Fade fade);
  Engine::Routine CO_FadeBgm(Fade fade);

  bool bgmFadingOut = false;
  bool bgmFadingIn = false;
  bool bgmFadeReserved = false;
  std::map<std::string, std::shared_ptr<Engine::Sound>> preloadedClips;  // Stays empty: see `PreloadClip`.
  Engine::Ref<Engine::AudioSource> bgmAudioSource;
  std::vector<Engine::Ref<Engine::AudioSource>> sfxAudioSource;
  int sfxIndex = 0;
};

}  // namespace Quorbit
