#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

/// What the game may ask of the machine it runs on. The answers do not tell a window from a headless run.
namespace Engine::Host {

/// The game's picture, in pixels: the window, less the bars at its sides when it is wider than 3:4.
Vec2 ScreenSize();
/// The bottom left corner of that picture in the window.
Vec2 ScreenOrigin();
Vec2 WindowSize();

void SetTargetFrameRate(int framesPerSecond);

/// Started with `--dev`.
bool IsDeveloperBuild();

std::string ProductName();
std::string Version();
std::string DeviceName();
std::string DeviceModel();
std::string OperatingSystem();

/// Hands a web address to the browser. Anything but http and https is refused with an error line.
void OpenUrl(std::string_view url);
/// Shakes a game pad, when there is one, in place of any earlier rumble. `strength` is in 0..1; 0 stops it.
void Rumble(float strength, float seconds);
/// Ends the program after this frame.
void Quit();

/// Whether the game stands still, in the background or under a cover. Components hear of a change in `OnPause`.
bool IsPaused();

/// Something of the system's that lies over the game, such as a full-screen ad. While one is up the game is paused:
/// the clock stands (but for `Time::Real`), and no callback, routine, animation or scene load runs. Input is still
/// read, widgets are still pressed and laid out, and frames are still drawn; keeping the pointer from the widgets
/// beneath is the cover's business.
class Cover {
 public:
  /// Called in place of each frame's updates.
  virtual void OnCoveredFrame(float realSeconds) = 0;

 protected:
  ~Cover() = default;
};

/// The game pauses from the next frame on, and resumes in the first frame after `SetCover(nullptr)`.
void SetCover(Cover* cover);
Cover* CurrentCover();

}  // namespace Engine::Host
