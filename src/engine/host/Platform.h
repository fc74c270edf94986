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

/// The given folders, then the shipped ones.
std::vector<std::string> WithShippedContent(std::vector<std::string> folders);

/// The machine under one run of the engine, with a window or without. It holds the data folder while it lives. There
/// is one at a time, and `Host` answers from it.
class Platform {
 public:
  static Platform& Current();

  Platform(const Platform&) = delete;
  virtual ~Platform();

  const LaunchOptions& Options() const { return _options; }
  /// The kinds of resource must be registered by now.
  void OpenContent();

  /// In pixels.
  virtual Vec2 WindowSize() const = 0;
  virtual DateTime UtcNow() const = 0;
  virtual DateTime LocalNow() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Rumble(float strength, float seconds) = 0;
  /// For the frame loop: draws the frame, if anyone is looking.
  virtual void DrawFrame() = 0;

  /// From window pixels counted from the top left to the screen's, as `Input` wants them, and back.
  Vec2 ToScreen(Vec2 windowPoint) const;
  Vec2 ToWindow(Vec2 screenPoint) const;

  int targetFrameRate = 60;
  bool wantsToQuit = false;

 protected:
  /// Throws `std::runtime_error`, with a line for the player, when the data folder cannot be had.
  explicit Platform(LaunchOptions options);
  /// A subclass calls this whenever its window has a new size.
  void FitViewport();
  /// Tells the game that it is quitting and lets go of all it made. A subclass calls this while it can still answer.
  void Shutdown();

 private:
  LaunchOptions _options;
};

}  // namespace Engine
