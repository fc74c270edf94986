/*
 * Plays music and effects through a single manager that is built on first use. A request by path
 * fetches its clip from the cache, a source is set up and started, and the resulting record is
 * filed in the play list so that it can be stopped by key. Effects share a pool of sources, while
 * music has one source that either a single clip or the list routine drives. Both the list and the
 * listener's following run as routines, and an old one is stopped before its successor starts.
 */
#include "app/audio/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/storage/Prefs.h"

using namespace Engine;

namespace Korvel::Core::Audio {
namespace {

constexpr std::string_view MUTE_BGM_KEY = "IsMuteBGM";
constexpr std::string_view MUTE_SFX_KEY = "IsMuteSFX";
constexpr int BGM_PRIORITY = 200;

/// What is played without a key is filed under the manager's type.
AudioManager::Key KeyOrDefault(AudioManager::Key key) { return key ? key : &typeid(AudioManager); }

// The record reads the clip and the loop flag off the source, so it is made only after both are
// set. A negative delay counts as 0 in its finish time.
AudioPlayInfo Start(AudioSource& source, AudioManager::Clip clip, float volume, float pitch, bool loop, float delay) {
  source.SetClip(std::move(clip));
  source.SetVolume(volume);
  source.SetPitch(pitch);
  source.SetLoop(loop);
  source.Play(delay);
  return {source, std::max(delay, 0.0f)};
}

}  // namespace

// The sizes count only in the call that builds the manager. Instance() calls this with the
// defaults, so other sizes have to be given before anything else touches the service.
void AudioManager::Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
  if (_instance) return;
  _instance = Object::Create("AudioManager").Add<AudioManager>();
  _instance->Owner().KeepAcrossScenes();
  _instance->_cachedAudio = {autoClearCondition, autoClearTargetCount};
  _instance->Build(sfxPoolingCount);
}

AudioManager& AudioManager::Instance() {
  Init();
  return *_instance;
}

void AudioManager::Build(int sfxPoolingCount) {
  _listener = Object::Create("Listener", &Owner()).Add<AudioListener>();
  _bgm = Object::Create("BGM", &Owner()).Add<AudioSource>();
  _bgm->priority = BGM_PRIORITY;
  Object& pool = Object::Create("SFXPool", &Owner());
  for (int i = 0; i < sfxPoolingCount; ++i) {
    _sfxPool.emplace_back(Object::Create(fmt::format("SFX_{:02}", i), &pool).Add<AudioSource>());
  }
  // The stored mutes are applied last, because SetMute walks the sources made above.
  SetMute(true, IsMuteBGM());
  SetMute(false, IsMuteSFX());
}

bool AudioManager::IsMuteBGM() { return Prefs::GetInt(MUTE_BGM_KEY) == 1; }
bool AudioManager::IsMuteSFX() { return Prefs::GetInt(MUTE_SFX_KEY) == 1; }

void AudioManager::SetIsMuteBGM(bool mute) {
  // Stored first, so that if Instance() has to build the manager here, Build already reads the new
  // value.
  Prefs::SetInt(MUTE_BGM_KEY, mute);
  Instance().SetMute(true, mute);
}

void AudioManager::SetIsMuteSFX(bool mute) {
  Prefs::SetInt(MUTE_SFX_KEY, mute);
  Instance().SetMute(false, mute);
}

void AudioManager::SetMute(bool isBGM, bool mute) {
  // The music source is wrapped as a span of one, which lets it share the loop with the pool.
  for (AudioSource* source : isBGM ? std::span(&_bgm, 1) : std::span(_sfxPool)) {
    if (source) source->SetMuted(mute);
  }
}

AudioPlayInfo AudioManager::PlaySFX(Clip clip, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
  return PlaySFX(Key(), std::move(clip), volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(std::string_view resourcePath, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
  return PlaySFX(Key(), resourcePath, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(Key key, Clip clip, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
  return Instance().OnPlaySFX(key, std::move(clip), volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(Key key, std::string_view resourcePath, float volume, float pitch, bool loop,
                                    float delay, const PlayOption3D& option3D) {
  // The entry is valid until the cache next changes. Playing the clip does not touch the cache, so
  // it can still be used below.
  ClipInfo* cached = Instance()._cachedAudio.GetClipInfo(resourcePath, false);
  if (!cached) return {};
  AudioPlayInfo info = PlaySFX(key, cached->Clip(), volume, pitch, loop, delay, option3D);
  // An effect that found no idle source is not chained and does not raise the clip's priority.
  if (info.Source()) cached->Chain(info.Source());
  return info;
}

AudioPlayInfo AudioManager::OnPlaySFX(Key key, Clip clip, float volume, float pitch, bool loop, float delay,
                                      const PlayOption3D& option3D) {
  // Without a clip no source is looked for, so the pool's turn does not move on.
  AudioSource* source = clip ? GetSource() : nullptr;
  if (!source) return {};
  (option3D == PlayOption3D::Empty ? PlayOption3D::GenerateDefaultOption() : option3D).ApplyOption(source);
  return Remember(key, Start(*source, std::move(clip), volume, pitch, loop, delay));
}

AudioSource* AudioManager::GetSource() {
  const int count = static_cast<int>(_sfxPool.size());
  // The search begins after the source used last and ends with that source itself, so each gets
  // one look. With 64 sources, a last index of -1 starts at 0 and 63 wraps to 0. An empty pool
  // skips the loop and with it the division by zero.
  for (int step = 1; step <= count; ++step) {
    const int index = (_lastPlayedIndex + step) % count;
    if (!_sfxPool[index] || _sfxPool[index]->IsPlaying()) continue;
    _lastPlayedIndex = index;
    return _sfxPool[index];
  }
  Log::Warning("[AudioManager - GetSource] Need more SFX's Source !");
  return nullptr;
}

AudioPlayInfo AudioManager::Remember(Key key, const AudioPlayInfo& info) {
  _playList.Add(KeyOrDefault(key), info);
  return info;
}

AudioPlayInfo AudioManager::PlayBGM(Clip clip, float volume, float pitch, bool loop, float delay, bool /*force*/) {
  // The list routine has to end first, or it would go on to put its next clip on the same source.
  // A missing clip therefore still silences the current music.
  StopBGMList();
  return Instance().Remember(Key(), Instance().StartMusic(std::move(clip), volume, pitch, loop, delay));
}

AudioPlayInfo AudioManager::PlayBGM(std::string_view resourcePath, float volume, float pitch, bool loop, float delay,
                                    bool force) {
  ClipInfo* cached = Instance()._cachedAudio.GetClipInfo(resourcePath, false);
  AudioPlayInfo info = PlayBGM(cached ? cached->Clip() : nullptr, volume, pitch, loop, delay, force);
  // A source in the record means that a clip was played, so `cached` cannot be null here.
  if (info.Source()) cached->Chain(info.Source());
  return info;
}

AudioPlayInfo AudioManager::StartMusic(Clip clip, float volume, float pitch, bool loop, float delay) {
  return clip && _bgm ? Start(*_bgm, std::move(clip), volume, pitch, loop, delay) : AudioPlayInfo();
}

AudioPlayInfo AudioManager::PlayBGMList(std::span<const std::string> resourcePaths, float volume, float pitch,
                                        bool loop) {
  AudioManager& manager = Instance();
  std::vector<Clip> clips;
  for (const std::string& path : resourcePaths) {
    // Empty paths are passed over silently, missing clips with a warning. The routine gets its own
    // shared pointers, so a clip dropped from the cache to make room lives on until its turn.
    const ClipInfo* cached = path.empty() ? nullptr : manager._cachedAudio.GetClipInfo(path, false);
    if (cached) clips.push_back(cached->Clip());
  }
  manager._playListRoutine.Stop();
  manager._playListRoutine = manager.StartRoutine(manager.CO_PlayList(std::move(clips), volume, pitch, loop));
  // Taken after the routine is started, since the record copies whatever clip the source holds at
  // this point.
  return manager._bgm ? manager.Remember(Key(), {*manager._bgm, 0}) : AudioPlayInfo();
}

Routine AudioManager::CO_PlayList(std::vector<Clip> clips, float volume, float pitch, bool loop) {
  bool hasPlayed = false;
  do {
    hasPlayed = false;
    for (const Clip& clip : clips) {
      // Each clip is started without looping, because a looping source would not end and the list
      // would never move on.
      if (!StartMusic(clip, volume, pitch, false, 0).IsPlaying()) continue;
      hasPlayed = true;
      while (IsPlayingBGM()) co_await NextFrame();
      // Leaves one more frame between the end of a clip and the start of the next. If no clip can
      // be played this is never reached, and `hasPlayed` then ends the outer loop, which would
      // otherwise spin forever within one frame.
      co_await NextFrame();
    }
  } while (loop && hasPlayed);
}

void AudioManager::StopBGMList() {
  AudioManager& manager = Instance();
  manager._playListRoutine.Stop();
  if (manager._bgm) manager._bgm->Stop();
}

bool AudioManager::IsPlayingBGM() { return Instance()._bgm && Instance()._bgm->IsPlaying(); }

void AudioManager::StopAudio_All() { Instance()._playList.StopAll(); }
// A null key reaches everything filed without one, and that includes the music.
void AudioManager::StopAudio_TargetKey(Key key) { Instance()._playList.Stop(KeyOrDefault(key)); }

bool AudioManager::CacheAudio(std::string_view resourcePath, bool preloadData) {
  return Instance()._cachedAudio.Cache(resourcePath, preloadData);
}

void AudioManager::ClearAudio_All() {
  // Comes before the cache is emptied, since emptying it unloads the clips.
  StopAudio_All();
  Instance()._cachedAudio.ClearAudio_All();
}

void AudioManager::ClearAudio_BasedOnPriority(int targetRemaingCount) {
  Instance()._cachedAudio.ClearAudio_BasedOnPriority(targetRemaingCount);
}

void AudioManager::SetListener_Position(Vec3 worldPosition) {
  if (AudioListener* listener = Instance()._listener) listener->Owner().SetPosition(worldPosition);
}

void AudioManager::SetListener_AutoPositioning(Object* target) {
  AudioManager& manager = Instance();
  // Stopped first so that two routines do not pull the listener to different places. With a null
  // target the new one warns and ends at once, which leaves the listener where it is.
  manager._followRoutine.Stop();
  manager._followRoutine = manager.StartRoutine(manager.CO_FollowTarget(target));
}

// The target is held as a Ref and tested again each frame, so the loop ends when the object is
// gone.
Routine AudioManager::CO_FollowTarget(Ref<Object> target) {
  if (!_listener || !target) Log::Warning("[AudioManager - Follow] {} is null !", _listener ? "Target" : "Listener");
  while (_listener && target) {
    SetListener_Position(target->Position());
    co_await NextFrame();
  }
}

}  // namespace Korvel::Core::Audio
