/*
 * Keeps a clock for each playing source and works out how the listener hears it. SetState keeps
 * the roster of playing sources in step with the state. Once a frame AdvanceAll walks that roster,
 * and Advance counts down the delay, then updates distance and mix and moves the played time on.
 * That clock, not the device, decides when a clip has ended.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

constexpr float MIN_PITCH = 0.01f;
constexpr float MAX_PITCH = 8;
constexpr float SPEED_OF_SOUND = 343;

Roster<AudioSource> playing;
std::vector<AudioListener*> listeners;

float GainAt(float distance, const Spatial& spatial) {
  if (distance <= spatial.minDistance || spatial.rolloff == Rolloff::Custom) return 1;
  // With the far end first, the gain falls with distance: between 10 and 50, a distance of 20
  // gives 0.75.
  if (spatial.rolloff == Rolloff::Linear) return InverseLerp(spatial.maxDistance, spatial.minDistance, distance);
  // Past maxDistance the gain stops falling but does not reach 0: with 1 and 500 it rests at
  // 0.002.
  return Clamp01(spatial.minDistance / std::min(distance, spatial.maxDistance));
}

}  // namespace

void Spatial::Describe(Fields<Spatial>& field) {
  ENGINE_FIELDS(field, blend, doppler, spread, rolloff, minDistance, maxDistance);
}

void AudioSource::Describe(Fields<AudioSource>& field) {
  ENGINE_FIELDS(field, clip, volume, pitch, loop, mute, playOnEnable, spatial, priority);
}

void AudioSource::SetClip(std::shared_ptr<Sound> sound) {
  // Must come before the assignment, which may destroy the old sound while the voice still holds
  // it.
  Stop();
  clip = std::move(sound);
}

void AudioSource::SetVolume(float value) {
  volume = Clamp01(value);
  OnFieldChanged();
}

void AudioSource::SetPitch(float value) {
  pitch = value;
  OnFieldChanged();
}

void AudioSource::SetLoop(bool loops) {
  loop = loops;
  OnFieldChanged();
}

void AudioSource::SetMuted(bool isMuted) {
  mute = isMuted;
  OnFieldChanged();
}

void AudioSource::Play(float delay) {
  if (!clip || !IsLive()) return;
  // Only a paused source keeps its place. One that ran to its end still has its old _played, which
  // Stop clears.
  if (_state != State::Paused) Stop();
  SetState(State::Playing);
  _delay = std::max(_delay, delay);
  if (_delay <= 0) _voice.Start(*clip, _played, CurrentMix());
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  SetState(State::Paused);
  _voice.Stop();
}

void AudioSource::Stop() {
  SetState(State::Stopped);
  _voice.Stop();
  _delay = _played = _recedingSpeed = 0;
  _distance.reset();
}

void AudioSource::AdvanceAll() {
  // Advance divides by the frame's seconds, so a frame of no length must not reach it.
  if (Audio::IsPaused() || Time::UnscaledDelta() <= 0) return;
  playing.ForEach([](AudioSource& source) { source.Advance(Time::UnscaledDelta()); });
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::SetState(State state) {
  // Must come before _state changes, because IsPlaying reads it.
  if (IsPlaying()) playing.Remove(*this);
  _state = state;
  if (IsPlaying()) playing.Add(*this);
}

void AudioSource::Advance(float seconds) {
  if (_delay > 0) {
    _delay -= seconds;
    if (_delay <= 0) _voice.Start(*clip, _played, CurrentMix());
    return;
  }
  if (const std::optional<Vec3> offset = Offset()) {
    const float distance = glm::length(*offset);
    // The first measurement has no earlier distance to compare with and gives a speed of 0.
    _recedingSpeed = (distance - _distance.value_or(distance)) / seconds;
    _distance = distance;
    OnFieldChanged();
  }

  _played += seconds * CurrentMix().pitch;
  if (loop) {
    _played = Repeat(_played, clip->Length());
  } else if (_played >= clip->Length()) {
    SetState(State::Stopped);  // The device runs a little behind the frames, so its voice is left to finish.
  }
}

std::optional<Vec3> AudioSource::Offset() const {
  const AudioListener* listener = AudioListener::Current();
  if (!listener || spatial.blend <= 0) return std::nullopt;
  return glm::conjugate(listener->Owner().Rotation()) * (Owner().Position() - listener->Owner().Position());
}

Voice::Mix AudioSource::CurrentMix() const {
  Voice::Mix mix{mute ? 0 : Clamp01(volume), pitch, loop};
  if (const std::optional<Vec3> offset = Offset()) {
    const float blend = Clamp01(spatial.blend);
    // At full blend and doppler 1, receding at 34.3 gives 1.1, so a pitch of 1 drops to about
    // 0.91.
    const float stretch = 1 + blend * spatial.doppler * _recedingSpeed / SPEED_OF_SOUND;
    mix.gain *= Lerp(1, GainAt(glm::length(*offset), spatial), blend);
    mix.pitch /= std::clamp(stretch, 0.5f, 2.0f);
    mix.direction = Normalized(*offset) * blend * std::cos(spatial.spread / 2 * DEG_TO_RAD);
  }
  mix.pitch = std::clamp(mix.pitch, MIN_PITCH, MAX_PITCH);
  return mix;
}

AudioListener* AudioListener::Current() { return listeners.empty() ? nullptr : listeners.back(); }
void AudioListener::OnEnable() { listeners.push_back(this); }
// Listeners may go in any order; the latest one left takes over.
void AudioListener::OnDisable() { std::erase(listeners, this); }

}  // namespace Engine
