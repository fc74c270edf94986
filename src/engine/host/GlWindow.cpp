/*
 * Opens an SDL window with an OpenGL ES 3.0 context and ties `Graphics` to its lifetime. Both ways
 * of opening choose a video driver, start SDL's video and then share `Create`, which starts
 * `Graphics` once the context exists. The destructor undoes this in reverse, and copes with a
 * window that was only partly set up.
 */
#include "engine/host/GlWindow.h"

#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/host/Host.h"
#include "engine/render/Graphics.h"

namespace Engine {
namespace {

constexpr glm::ivec2 PREFERRED_SIZE{540, 960};
constexpr glm::ivec2 SMALLEST_SIZE{180, 320};
/// Leaves room for the title bar.
constexpr float MOST_OF_DESKTOP = 0.92f;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Without a display SDL falls back on drivers that show nothing.
bool HasDisplay() {
  // Call this only after video has started: before that SDL returns null, which a `string_view`
  // cannot be made from.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

glm::ivec2 SizeThatFitsDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return PREFERRED_SIZE;
  // Only ever shrinks. A usable height of 800 gives 800 * 0.92 / 960, about 0.77, and so a window
  // of roughly 414 by 736.
  const float scale = std::min(1.0f, desktop.h * MOST_OF_DESKTOP / PREFERRED_SIZE.y);
  return Vec2(PREFERRED_SIZE) * scale;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::OpenOnDisplay() {
  // Trying Wayland where there is none prints a misleading line of its own.
  if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,dummy");
  // Made before SDL starts, so that a throw further down runs the destructor and shuts SDL down
  // again.
  std::unique_ptr<GlWindow> window(new GlWindow);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  if (!HasDisplay()) throw std::runtime_error("there is no display to open a window on");

  // With high DPI allowed the drawable may have more pixels than the window has units, which is
  // why `PixelDensity` exists.
  window->Create(SizeThatFitsDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window->_window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
  return window;
}

std::unique_ptr<GlWindow> GlWindow::OpenOffScreen(glm::ivec2 size) {
  // The override priority lets this win over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event that they post.
  std::unique_ptr<GlWindow> window(new GlWindow);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no way to draw off screen");
  // Set once video has started: a failure before this still quits SDL, one after it leaves SDL
  // running.
  window->_isOffScreen = true;
  window->Create(size, 0);
  // The driver stays for the life of the process: unloading it would turn its caches into leaks for the sanitizers.
  SDL_GL_LoadLibrary(nullptr);
  return window;
}

GlWindow::~GlWindow() {
  if (_context) {
    // Stops while the context is still there, and the context goes before the window it was made
    // for.
    Graphics::Stop();
    SDL_GL_DeleteContext(_context);
  }
  if (_window) SDL_DestroyWindow(_window);
  if (!_isOffScreen) SDL_Quit();
}

void GlWindow::Create(glm::ivec2 size, uint32_t flags) {
  const std::pair<SDL_GLattr, int> attributes[] = {
      {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
      {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
      {SDL_GL_CONTEXT_MINOR_VERSION, 0},
      {SDL_GL_RED_SIZE, 8},
      {SDL_GL_GREEN_SIZE, 8},
      {SDL_GL_BLUE_SIZE, 8},
      {SDL_GL_DEPTH_SIZE, 24},
  };
  // SDL reads these when it creates the window and context, so they must be set first.
  for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);

  // The window starts hidden and is not shown here; that is left to whoever uses `Handle`.
  _window = SDL_CreateWindow(Host::ProductName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (_window) _context = SDL_GL_CreateContext(_window);
  // Covers both failures, as the context also stays null when there is no window.
  if (!_context) Fail("there is no OpenGL ES 3.0");
  Graphics::Start();
}

Vec2 GlWindow::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return glm::max(size, 1);
}

float GlWindow::PixelDensity() const {
  int width = 0;
  SDL_GetWindowSize(_window, &width, nullptr);
  // A drawable 1080 pixels wide in a window of 540 units gives 2. The lower bound avoids a
  // division by zero.
  return PixelSize().x / std::max(width, 1);
}

}  // namespace Engine
