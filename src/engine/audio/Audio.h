#pragma once

#include <span>

namespace Engine {

/// The sound device. Until one is open the game plays on silently.
namespace Audio {

inline constexpr int LOOPBACK_RATE = 44100;

enum class Output {
  Speakers,
  Loopback,  // Heard only through `Render`.
};

/// For the host. False, with one line in the log, when there is no such device.
bool Open(Output output = Output::Speakers);
void Close();
/// Mixes the next stretch of a loopback device: left and right samples in turn.
void Render(std::span<float> samples);

/// While paused, every source holds its place.
bool IsPaused();
void SetPaused(bool isPaused);
/// Over all sources, 0..1.
float Volume();
void SetVolume(float volume);

}  // namespace Audio

/// It must come before `Resources::Open`.
void RegisterAudio();

}  // namespace Engine
