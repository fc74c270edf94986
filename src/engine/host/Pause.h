#pragma once

/// For the hosts and the frame loop: the game is paused while it is in the background or under a `Host::Cover`.
namespace Engine::Pause {

/// Takes effect at once. The host runs no frames in the background.
void SetInBackground(bool isInBackground);
/// Tells the game if it has been paused or resumed since it was last told.
void Refresh();
/// Back to running, without telling anyone.
void Reset();

}  // namespace Engine::Pause
