#pragma once

#include <optional>

#include "engine/audio/Sound.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace Engine {

/// How a sound fades between its nearest and its farthest distance. `Custom` leaves that to whoever sets the volume.
enum class Rolloff { Logarithmic, Linear, Custom };

/// How the place of a source, relative to the listener, is heard.
struct Spatial {
  static void Describe(Fields<Spatial>& field);

  float blend = 0;  // 0: not at all; 1: fully.
  float doppler = 1;
  float spread = 0;  // Degrees: 0 is a point, 180 is all around, 360 the opposite side.
  Rolloff rolloff = Rolloff::Logarithmic;
  float minDistance = 1;
  float maxDistance = 500;
};

/// Plays one clip at a time. It keeps time by the unscaled frame clock, so it behaves the same without a device.
class AudioSource final : public Component {
 public:
  static void Describe(Fields<AudioSource>& field);

  const std::shared_ptr<Sound>& Clip() const { return clip; }
  /// Stops what it was playing.
  void SetClip(std::shared_ptr<Sound> sound);
  float Volume() const { return volume; }
  /// Clamped to 0..1.
  void SetVolume(float value);
  float Pitch() const { return pitch; }
  void SetPitch(float value);
  bool Loops() const { return loop; }
  void SetLoop(bool loops);
  /// A muted source plays on unheard.
  bool IsMuted() const { return mute; }
  void SetMuted(bool isMuted);

  /// Goes on after `Pause`, and otherwise starts the clip over. Without a clip, or when not live, it does nothing.
  void Play(float delay = 0);
  void Pause();
  void Stop();
  /// Also while it waits for its delay.
  bool IsPlaying() const { return _state == State::Playing; }

  /// For the frame loop: moves every playing source on by this frame.
  static void AdvanceAll();

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnFieldChanged() override { _voice.Adjust(CurrentMix()); }

  Spatial spatial;
  /// Kept for devices with few channels, where the sources with higher numbers give way; this mixer has enough.
  int priority = 128;

 private:
  enum class State { Stopped, Playing, Paused };

  void SetState(State state);
  void Advance(float seconds);
  /// From the listener, in its space; none for a sound that has no place.
  std::optional<Vec3> Offset() const;
  Voice::Mix CurrentMix() const;

  std::shared_ptr<Sound> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;

  State _state = State::Stopped;
  float _delay = 0;
  float _played = 0;  // Seconds of the clip.
  std::optional<float> _distance;
  float _recedingSpeed = 0;
  Voice _voice;
};

/// The ear that placed sounds are heard from. Of several, the one enabled last counts; without any, no sound has a
/// place.
class AudioListener final : public Component {
 public:
  static AudioListener* Current();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
