#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/host/DateTime.h"

namespace Engine {

/// How a run of the engine is set up.
struct LaunchOptions {
  std::string dataFolder;
  /// Laid over the shipped content; the earlier folder wins.
  std::vector<std::string> contentFolders;
  std::string scene;
  uint64_t seed = 1;
  bool isDeveloperBuild = false;
};

/// One run of the engine, from opening the data folder and the content to closing them, on a window or without one.
/// There is one at a time, and `Host` answers from it. Components must be registered before it is made.
class Platform {
 public:
  static Platform& Current();

  Platform(const Platform&) = delete;
  virtual ~Platform();

  const LaunchOptions& Options() const { return _options; }
  /// In pixels.
  virtual Vec2 WindowSize() const = 0;
  virtual DateTime UtcNow() const = 0;
  virtual DateTime LocalNow() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Rumble(float strength, float seconds) = 0;

  /// From window pixels counted from the top left to the screen's, as `Input` wants them, and back.
  Vec2 ToScreen(Vec2 windowPoint) const;
  Vec2 ToWindow(Vec2 screenPoint) const;

  int targetFrameRate = 60;
  bool wantsToQuit = false;

 protected:
  /// Throws `std::runtime_error`, with a line for the player, when the data folder cannot be had.
  explicit Platform(LaunchOptions options);
  /// Tells the game that it is quitting and lets go of all it made. A subclass calls this while it can still answer.
  void Shutdown();

 private:
  LaunchOptions _options;
};

}  // namespace Engine
