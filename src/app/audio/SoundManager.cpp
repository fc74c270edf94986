/*
 * Plays effects through a ring of sources and music through one source of its own, all added to
 * the manager's object. Effects end in `PlayInTurn` and music calls go through `Bgm`; both run
 * `Init` first, so the sources exist by then. Fades run as a routine, and the flags shared by
 * `FadeBgm` and `CO_FadeBgm` let one run at a time.
 */
#include "app/audio/SoundManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"

using namespace Engine;

namespace Quorbit {
namespace {

constexpr float BGM_START_VOLUME = 0.7f;
/// Quiet, since some screens add a click of their own.
constexpr float CLICK_VOLUME = 0.6f;

std::string SfxPath(std::string_view name) { return fmt::format("Sounds/SFX/{}", name); }

}  // namespace

void SoundManager::Init() {
  if (bgmAudioSource) return;
  bgmAudioSource = Owner().Add<AudioSource>();
  for (int i = 0; i < maxSfxCount; ++i) sfxAudioSource.emplace_back(Owner().Add<AudioSource>());
  Button::OnAnyClick().Listen(*this, [this](Button& button) {
    // Goes through `PlaySfx`, so muting effects silences the clicks too.
    if (!button.HasOwnSound()) PlaySfx("Button", CLICK_VOLUME);
  });
}

AudioSource* SoundManager::PlaySfx(std::shared_ptr<Sound> clip, float volume, float pitch) {
  return muteSfx ? nullptr : &PlayInTurn(std::move(clip), volume, pitch);
}

AudioSource* SoundManager::PlaySfx(std::string_view name, float volume) {
  auto clip = Resources::Load<Sound>(SfxPath(name));
  return clip ? PlaySfx(std::move(clip), volume) : nullptr;
}

void SoundManager::PlayRandomSfx(float volume, std::span<const std::string> names) {
  if (muteSfx || names.empty()) return;
  const std::string path = SfxPath(names[Random::Shared().Range(0, static_cast<int>(names.size()))]);
  auto clip = Resources::Load<Sound>(path);
  if (!clip) Log::Info("ERROR : There is no sound : {}", path);
  PlayInTurn(std::move(clip), volume, std::nullopt);
}

AudioSource& SoundManager::PlayInTurn(std::shared_ptr<Sound> clip, float volume, std::optional<float> pitch) {
  Init();
  AudioSource& source = *sfxAudioSource[sfxIndex];
  // After source 49 comes (49 + 1) % 50 = 0, so the fifty-first effect takes the first source
  // again.
  sfxIndex = (sfxIndex + 1) % maxSfxCount;
  source.SetClip(std::move(clip));
  source.SetVolume(volume);
  // A source keeps its pitch between effects, so `PlaySfx` passes one even when it is the plain 1.
  if (pitch) source.SetPitch(*pitch);
  source.Play();
  return source;
}

void SoundManager::StopAllSfx() {
  // Before `Init` the list is empty and nothing happens.
  for (AudioSource* source : sfxAudioSource) source->Stop();
}

void SoundManager::PauseAllSfx() {
  for (AudioSource* source : sfxAudioSource) source->Pause();
}

void SoundManager::ResumeAllSfx() {
  for (AudioSource* source : sfxAudioSource) source->Play();
}

void SoundManager::MuteSfx() {
  muteSfx = true;
  StopAllSfx();
}

AudioSource& SoundManager::Bgm() {
  Init();
  return *bgmAudioSource;
}

void SoundManager::PlayBgm(std::string_view name) {
  PlayBgm(Resources::Load<Sound>(fmt::format("Sounds/BGM/{}", name)));
}

void SoundManager::PlayBgm(std::shared_ptr<Sound> clip) {
  // A clip asked for while muted is not kept; `UnmuteBgm` plays the one that the source already
  // has.
  if (muteBgm) return;
  AudioSource& music = Bgm();
  music.SetClip(std::move(clip));
  music.SetLoop(true);
  music.SetVolume(BGM_START_VOLUME);
  music.Play();
}

void SoundManager::PauseBgm() { Bgm().Pause(); }
void SoundManager::ResumeBgm() { Bgm().Play(); }
void SoundManager::StopBgm() { Bgm().Stop(); }
void SoundManager::SetBgmVolume(float volume) { Bgm().SetVolume(volume); }

void SoundManager::MuteBgm() {
  muteBgm = true;
  StopBgm();
}

void SoundManager::UnmuteBgm() {
  muteBgm = false;
  ResumeBgm();
}

void SoundManager::FadeBgm(Fade fade) {
  // A reference, so that setting `isRunning` below marks the direction asked for.
  bool& isRunning = fade == Fade::In ? bgmFadingIn : bgmFadingOut;
  if (muteBgm || isRunning) return;
  if (bgmFadingIn || bgmFadingOut) {
    bgmFadeReserved = true;
    return;
  }
  isRunning = true;
  StartRoutine(CO_FadeBgm(fade));
}

Routine SoundManager::CO_FadeBgm(Fade fade) {
  const float target = fade == Fade::In ? 1 : 0;
  while (true) {
    SetBgmVolume(MoveTowards(Bgm().Volume(), target, Time::Delta()));
    if (Bgm().Volume() == target) break;
    co_await NextFrame();
  }
  // Both flags must be down before the reserved fade starts, or `FadeBgm` would take this one as
  // still running and merely reserve again.
  bgmFadingIn = bgmFadingOut = false;
  // A mute in the meantime drops the reserved fade, since `FadeBgm` checks for it.
  if (std::exchange(bgmFadeReserved, false)) FadeBgm(fade == Fade::In ? Fade::Out : Fade::In);
}

}  // namespace Quorbit
