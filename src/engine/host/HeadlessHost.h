#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/host/Platform.h"

namespace Engine {

class GlWindow;

struct HeadlessOptions : LaunchOptions {
  glm::ivec2 windowSize{540, 960};
  /// What the wall clock shows at the start. Local time is UTC.
  DateTime now = *DateTime::From(2026, 3, 1, 12);
  bool drawsEveryFrame = false;
};

/// The host without a window. Time passes only when it is told to, and OpenGL is not touched until something is drawn.
class HeadlessHost final : public Platform {
 public:
  /// What a frame really took on this machine.
  struct FrameCost {
    double updateMs = 0;
    double drawMs = 0;
    bool didLoadScene = false;
  };

  explicit HeadlessHost(const HeadlessOptions& options);
  ~HeadlessHost() override;

  /// Lets `seconds` pass, and runs a frame.
  FrameCost Step(double seconds);
  /// Goes to the background for that long, and comes back.
  void StayInBackground(double seconds);
  /// Draws the scene as it stands, to the finish, without running a frame. False when there is no OpenGL.
  bool Draw();

  Vec2 WindowSize() const override { return _windowSize; }
  DateTime UtcNow() const override { return _start.AddSeconds(_elapsed); }
  DateTime LocalNow() const override { return UtcNow(); }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void Rumble(float strength, float) override { lastRumble = strength; }
  void DrawFrame() override;

  std::vector<std::string> openedUrls;
  float lastRumble = 0;

 private:
  void StartGraphics();

  glm::ivec2 _windowSize;
  DateTime _start;
  bool _drawsEveryFrame;
  double _elapsed = 0;
  double _drawMs = 0;
  std::unique_ptr<GlWindow> _window;
  ListenerId _contextListener;
};

}  // namespace Engine
