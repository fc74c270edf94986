// All that talks to OpenAL: the device, the sounds' buffers and the voices.
#include "engine/audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/resources/Registry.h"

namespace Engine {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
Audio::Output output = Audio::Output::Speakers;
int openings = 0;
bool paused = false;
float masterVolume = 1;

/// Buffers and sources go with the device that made them.
bool IsPresent(int opening) { return context && opening == openings; }

/// On a machine without a sound card each driver that is tried complains on standard error, and has no switch for it.
ALCdevice* OpenSpeakersQuietly() {
  const int errorStream = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
  const bool isSilenced = errorStream >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
  ALCdevice* speakers = alcOpenDevice(nullptr);
  if (isSilenced) dup2(errorStream, STDERR_FILENO);
  close(nowhere);
  close(errorStream);
  return speakers;
}

void ApplyPause() {
  if (context && output == Audio::Output::Speakers) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
}

}  // namespace

bool Audio::Open(Output wanted) {
  constexpr ALCint LOOPBACK_FORMAT[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, LOOPBACK_RATE, 0};
  Close();
  output = wanted;
  const bool isLoopback = output == Output::Loopback;
  device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly();
  if (device) context = alcCreateContext(device, isLoopback ? LOOPBACK_FORMAT : nullptr);
  if (!context) {
    Close();
    Log::Warning("There is no sound device; playing without sound.");
    return false;
  }
  ++openings;
  alcMakeContextCurrent(context);
  alDistanceModel(AL_NONE);  // Each source works out its own gain.
  SetVolume(masterVolume);
  ApplyPause();
  return true;
}

void Audio::Close() {
  if (context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(std::exchange(context, nullptr));
  }
  if (device) alcCloseDevice(std::exchange(device, nullptr));
}

void Audio::Render(std::span<float> samples) {
  std::ranges::fill(samples, 0.0f);
  if (!context || output != Output::Loopback || paused) return;
  alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

bool Audio::IsPaused() { return paused; }

void Audio::SetPaused(bool isPaused) {
  if (std::exchange(paused, isPaused) != isPaused) ApplyPause();
}

float Audio::Volume() { return masterVolume; }

void Audio::SetVolume(float volume) {
  masterVolume = Clamp01(volume);
  if (context) alListenerf(AL_GAIN, masterVolume);
}

void Sound::Preload() {
  if (!context || IsPresent(_opening)) return;
  _opening = openings;
  alGenBuffers(1, &_buffer);
  alBufferData(_buffer, _channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, _samples.data(),
               static_cast<ALsizei>(_samples.size() * sizeof(int16_t)), _sampleRate);
}

void Sound::Unload() {
  if (!IsPresent(_opening)) return;
  alDeleteBuffers(1, &_buffer);  // Refused while a voice holds it.
  if (!alIsBuffer(_buffer)) _opening = 0;
}

void Voice::Start(Sound& sound, float fromSecond, const Mix& mix) {
  Stop();
  if (!context) return;
  sound.Preload();
  _opening = openings;
  _source = 0;  // And so it stays, unheard, if the mixer is full.
  alGenSources(1, &_source);
  alSourcei(_source, AL_BUFFER, static_cast<ALint>(sound._buffer));
  alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(_source, AL_SOURCE_RADIUS, 1);  // Within it, the sound surrounds the listener more and more.
  alSourcef(_source, AL_SEC_OFFSET, fromSecond);
  Adjust(mix);
  alSourcePlay(_source);
}

void Voice::Adjust(const Mix& mix) {
  if (!IsPresent(_opening)) return;
  alSourcef(_source, AL_GAIN, mix.gain);
  alSourcef(_source, AL_PITCH, mix.pitch);
  alSourcei(_source, AL_LOOPING, mix.loops);
  alSource3f(_source, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
}

void Voice::Stop() {
  if (IsPresent(std::exchange(_opening, 0))) alDeleteSources(1, &_source);
}

void RegisterAudio() {
  Register<AudioSource, AudioListener>();
  Registry::AddFileType(".wav", [](std::string bytes) -> std::shared_ptr<Asset> { return Sound::FromWav(bytes); });
}

}  // namespace Engine
