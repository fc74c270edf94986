/*
 * Merges two reasons to stand still, the background and a cover, into one paused state. `Refresh`
 * compares them with what was last announced and acts only on a change, so overlapping reasons
 * pause once and the last to go resumes.
 */
#include "engine/host/Pause.h"

#include "engine/audio/Audio.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/scene/Lifecycle.h"
#include "engine/storage/Prefs.h"

namespace Engine {
namespace {

struct State {
  Host::Cover* cover = nullptr;
  bool isInBackground = false;
  bool isPaused = false;
  bool wasAudioPaused = false;  // By the game itself, which then also decides when it goes on.
} state;

}  // namespace

bool Host::IsPaused() { return state.isPaused; }
void Host::SetCover(Cover* cover) { state.cover = cover; }
Host::Cover* Host::CurrentCover() { return state.cover; }

void Pause::SetInBackground(bool isInBackground) {
  state.isInBackground = isInBackground;
  if (isInBackground) Input::FeedReleaseAll();
  Refresh();
}

void Pause::Refresh() {
  const bool isPaused = state.isInBackground || state.cover;
  if (isPaused == state.isPaused) return;
  state.isPaused = isPaused;
  // Must be read before the next line overwrites it; on resuming, sound the game had paused stays
  // paused.
  if (isPaused) state.wasAudioPaused = Audio::IsPaused();
  Audio::SetPaused(isPaused || state.wasAudioPaused);
  Lifecycle::NotifyPause(isPaused);
  // Comes after the notification, so that preferences changed in response are saved too.
  if (isPaused) Prefs::Save();
}

void Pause::Reset() {
  state = {};
  Audio::SetPaused(false);
}

}  // namespace Engine
