/*
 * Records what was started on which source and stops it again by key. A record remembers its clip,
 * so once the source is given another one the old record counts as ended and cannot stop the
 * newcomer.
 */
#include "app/audio/AudioPlayList.h"

#include <limits>

#include "engine/core/Time.h"

using namespace Engine;

namespace Korvel::Core::Audio {

AudioPlayInfo::AudioPlayInfo(AudioSource& source, float delay) : _source(source), _clip(source.Clip()) {
  // Started at 10 with a clip of 3 seconds and a delay of 0.5, a play finishes at 13.5.
  if (_clip) _finishAt = source.Loops() ? std::numeric_limits<float>::max() : Time::Now() + _clip->Length() + delay;
}

bool AudioPlayInfo::IsPlaying() const {
  return _source && _clip && _source->Clip() == _clip && _source->IsPlaying() && _finishAt >= Time::Now();
}

void AudioPlayInfo::Stop() const {
  if (IsPlaying()) _source->SetClip(nullptr);
}

void AudioPlayList::Add(Key key, const AudioPlayInfo& info) {
  const auto [entry, isNewKey] = _dict.try_emplace(key);
  entry->second.push_back(info);
  if (isNewKey) return;
  for (auto& [anyKey, plays] : _dict) std::erase_if(plays, [](const AudioPlayInfo& play) { return !play.IsPlaying(); });
}

void AudioPlayList::Stop(Key key) {
  const auto entry = _dict.find(key);
  if (entry == _dict.end()) return;
  for (const AudioPlayInfo& play : entry->second) play.Stop();
  entry->second.clear();
}

void AudioPlayList::StopAll() {
  // Stop empties a key's list but keeps the key, so this loop over the map stays valid.
  for (const auto& [key, plays] : _dict) Stop(key);
}

}  // namespace Korvel::Core::Audio
