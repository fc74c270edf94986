/*
 * Answers the game's questions about its machine, mostly by passing them to the running `Platform`
 * after bringing arguments into range. The screen is the window cut to a widest aspect and
 * centred, and system names are read afresh on each call.
 */
#include "engine/host/Host.h"

#include <fstream>

#include <sys/utsname.h>

#include "engine/core/Log.h"
#include "engine/host/Platform.h"

namespace Engine::Host {
namespace {

constexpr float WIDEST_ASPECT = 3.0f / 4;

utsname SystemNames() {
  // Zeroed, so that the names are empty strings if `uname` fails.
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

Vec2 WindowSize() { return Platform::Current().WindowSize(); }

Vec2 ScreenSize() {
  const Vec2 window = WindowSize();
  // A window of 1920 by 1080 gives a screen 810 wide; one of 540 by 960 is kept whole.
  return {std::min(window.x, std::ceil(window.y * WIDEST_ASPECT)), window.y};
}

// Rounded down to whole pixels: 1920 less 810 leaves 555 on the left.
Vec2 ScreenOrigin() { return glm::floor((WindowSize() - ScreenSize()) / 2.0f); }

void SetTargetFrameRate(int framesPerSecond) { Platform::Current().targetFrameRate = std::max(1, framesPerSecond); }

bool IsDeveloperBuild() { return Platform::Current().Options().isDeveloperBuild; }

std::string ProductName() { return PRODUCT_NAME; }
std::string Version() { return PRODUCT_VERSION; }
std::string DeviceName() { return SystemNames().nodename; }

std::string DeviceModel() {
  std::string model;
  // The model stays empty when the file cannot be read.
  std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
  return model;
}

std::string OperatingSystem() {
  const utsname names = SystemNames();
  return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

void OpenUrl(std::string_view url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    return Log::Error("[Host.OpenUrl] '{}' is not a web address", url);
  }
  Platform::Current().OpenUrl(std::string(url));
}

void Rumble(float strength, float seconds) { Platform::Current().Rumble(Clamp01(strength), std::max(0.0f, seconds)); }
void Quit() { Platform::Current().wantsToQuit = true; }

}  // namespace Engine::Host
