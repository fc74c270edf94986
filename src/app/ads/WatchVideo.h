#pragma once

#include <functional>

namespace Engine {
class Entity;
}

namespace Quorbit {

using VideoAnswer = std::function<void(bool isRewarded)>;

/// Tells the player that a video paid nothing.
void ShowAdFailToast();

/// What every rewarded-video button does: the spinner shows while `placement` (an entry of `AdsHelper`) runs, and a
/// toast tells of a reward that was not earned. `onDone` then runs, unless `owner` has been destroyed.
void WatchVideo(const Engine::Entity& owner, const std::function<void(const VideoAnswer&)>& placement,
                VideoAnswer onDone);

}  // namespace Quorbit
