#pragma once

#include <memory>

#include "engine/core/Math.h"

struct SDL_Window;

namespace Engine {

/// A window whose OpenGL ES 3.0 context `Graphics` draws with: on the display, or off screen, where none is needed.
class GlWindow {
 public:
  /// Both throw `std::runtime_error` with a line for the player.
  static std::unique_ptr<GlWindow> OpenOnDisplay();
  static std::unique_ptr<GlWindow> OpenOffScreen(glm::ivec2 size);

  GlWindow(const GlWindow&) = delete;
  ~GlWindow();

  SDL_Window* Handle() const { return _window; }
  Vec2 PixelSize() const;
  /// Pixels for each unit of the window system's positions.
  float PixelDensity() const;

 private:
  GlWindow() = default;
  void Create(glm::ivec2 size, uint32_t flags);

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _isOffScreen = false;
};

}  // namespace Engine
