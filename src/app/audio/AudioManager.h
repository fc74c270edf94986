#pragma once

#include <span>

#include "app/audio/AudioPlayList.h"
#include "app/audio/CacheAudio.h"
#include "app/audio/PlayOption3D.h"

namespace Korvel::Core::Audio {

/// The framework's audio service: the listener, one music source, a pool of effect sources, and two stored mutes.
/// Whatever cannot be played gives an empty record.
class AudioManager final : public Engine::Component {
 public:
  using Clip = std::shared_ptr<Engine::Sound>;
  using Key = AudioPlayList::Key;

  /// Builds the service, unless it exists.
  static void Init(int sfxPoolingCount = 64, int autoClearCondition = 64, int autoClearTargetCount = 32);
  static AudioManager& Instance();

  static bool IsMuteBGM();
  static void SetIsMuteBGM(bool mute);
  static bool IsMuteSFX();
  static void SetIsMuteSFX(bool mute);
  /// The sources only; nothing is stored.
  void SetMute(bool isBGM, bool mute);

  // Effects. Each takes the next idle source; when all are busy it is dropped.

  static AudioPlayInfo PlaySFX(Clip clip, float volume = 1, float pitch = 1, bool loop = false, float delay = 0,
                               const PlayOption3D& option3D = {});
  static AudioPlayInfo PlaySFX(std::string_view resourcePath, float volume = 1, float pitch = 1, bool loop = false,
                               float delay = 0, const PlayOption3D& option3D = {});
  static AudioPlayInfo PlaySFX(Key key, Clip clip, float volume = 1, float pitch = 1, bool loop = false,
                               float delay = 0, const PlayOption3D& option3D = {});
  static AudioPlayInfo PlaySFX(Key key, std::string_view resourcePath, float volume = 1, float pitch = 1,
                               bool loop = false, float delay = 0, const PlayOption3D& option3D = {});
  AudioPlayInfo OnPlaySFX(Key key, Clip clip, float volume, float pitch, bool loop, float delay,
                          const PlayOption3D& option3D);

  // Music. A clip always starts from its beginning, whatever `force` says.

  static AudioPlayInfo PlayBGM(Clip clip, float volume = 1, float pitch = 1, bool loop = true, float delay = 0,
                               bool force = false);
  static AudioPlayInfo PlayBGM(std::string_view resourcePath, float volume = 1, float pitch = 1, bool loop = true,
                               float delay = 0, bool force = false);
  /// Plays the clips one after another. The record is that of the first.
  static AudioPlayInfo PlayBGMList(std::span<const std::string> resourcePaths, float volume = 1, float pitch = 1,
                                   bool loop = true);
  static void StopBGMList();
  static bool IsPlayingBGM();

  static void StopAudio_All();
  static void StopAudio_TargetKey(Key key);
  static void StopAudio_PlayInfo(const AudioPlayInfo& info) { info.Stop(); }

  static bool CacheAudio(std::string_view resourcePath, bool preloadData = false);
  /// Stops everything and empties the cache.
  static void ClearAudio_All();
  static void ClearAudio_BasedOnPriority(int targetRemaingCount);

  static void SetListener_Position(Engine::Vec3 worldPosition);
  /// Keeps the listener on `target` for as long as that exists.
  static void SetListener_AutoPositioning(Engine::Object* target);

 private:
  void Build(int sfxPoolingCount);
  Engine::AudioSource* GetSource();
  AudioPlayInfo StartMusic(Clip clip, float volume, float pitch, bool loop, float delay);
  AudioPlayInfo Remember(Key key, const AudioPlayInfo& info);
  Engine::Routine CO_PlayList(std::vector<Clip> clips, float volume, float pitch, bool loop);
  Engine::Routine CO_FollowTarget(Engine::Ref<Engine::Object> target);

  static inline Engine::Ref<AudioManager> _instance;

  Engine::Ref<Engine::AudioListener> _listener;
  Engine::Ref<Engine::AudioSource> _bgm;
  std::vector<Engine::Ref<Engine::AudioSource>> _sfxPool;
  Audio::CacheAudio _cachedAudio{0, 0};
  AudioPlayList _playList;
  int _lastPlayedIndex = -1;
  Engine::RoutineHandle _playListRoutine;
  Engine::RoutineHandle _followRoutine;
};

}  // namespace Korvel::Core::Audio
