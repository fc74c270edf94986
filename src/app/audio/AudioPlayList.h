#pragma once

#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace Korvel::Core::Audio {

/// One play of one clip. An empty record means that nothing was played.
class AudioPlayInfo {
 public:
  AudioPlayInfo() = default;
  AudioPlayInfo(Engine::AudioSource& source, float delay);

  Engine::AudioSource* Source() const { return _source; }
  /// False once the source has ended, or has gone on to something else.
  bool IsPlaying() const;
  void Stop() const;

 private:
  Engine::Ref<Engine::AudioSource> _source;
  std::shared_ptr<Engine::Sound> _clip;
  double _finishAt = 0;  // In scaled time.
};

/// What is playing, filed under keys that the callers choose.
class AudioPlayList {
 public:
  /// The address of anything at all.
  using Key = const void*;

  void Add(Key key, const AudioPlayInfo& info);
  void Stop(Key key);
  void StopAll();

 private:
  std::unordered_map<Key, std::vector<AudioPlayInfo>> _dict;
};

}  // namespace Korvel::Core::Audio
