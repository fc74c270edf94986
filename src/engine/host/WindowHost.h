#pragma once

#include <memory>

#include "engine/host/Platform.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace Engine {

class GlWindow;

/// The host that a player sees: a resizable portrait window with the mouse as the finger, on the machine's clocks.
class WindowHost final : public Platform {
 public:
  /// The user's own data folder for the game.
  static std::string DefaultDataFolder();

  /// Throws `std::runtime_error`, with a line for the player, when the window or the data folder cannot be had.
  explicit WindowHost(LaunchOptions options);
  ~WindowHost() override;

  /// Shows the window and runs frames until it is closed. While it is minimised the game is paused and nothing runs.
  void Run();

  Vec2 WindowSize() const override { return _size; }
  DateTime UtcNow() const override;
  DateTime LocalNow() const override;
  void OpenUrl(const std::string& url) override;
  void Rumble(float strength, float seconds) override;
  void DrawFrame() override;

 private:
  void SetIcon();
  void Handle(const SDL_Event& event);
  void Handle(const SDL_WindowEvent& event);
  Vec2 PointerAt(int x, int y) const;
  void WaitInBackground();

  std::unique_ptr<GlWindow> _window;
  Vec2 _size;
  bool _isMinimised = false;
  int _padId = -1;
};

}  // namespace Engine
