/*
 * Runs the game in an SDL window. The loop in `Run` drains SDL's event queue through `Handle`,
 * which feeds the input or changes the window's state, then runs one frame and sleeps until the
 * next is due. Minimising sets a flag that sends the loop into `WaitInBackground`, where events
 * are still handled, since one of them must clear the flag again. Frame lengths come from a steady
 * clock, dates from the system clock, which may be set while the game runs.
 */
#include "engine/host/WindowHost.h"

#include <ctime>
#include <thread>

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Frame.h"
#include "engine/host/GlWindow.h"
#include "engine/host/Pause.h"
#include "engine/host/Stopwatch.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace Engine {
namespace {

constexpr std::string_view ICON = "Pictures/AppIcon";
// In seconds. It bounds the product in `Rumble` to 60000 milliseconds, however long a rumble is
// asked for.
constexpr float LONGEST_RUMBLE = 60;

/// Neighbouring key codes that stand for neighbouring keys.
struct KeyRange {
  // Both ends are included; `key` belongs to `first`.
  SDL_Keycode first, last;
  Key key;
};

// A range relies on `Key` listing its keys in SDL's order without a gap: SDLK_c is 2 past SDLK_a,
// so it becomes the key 2 past `Key::A`, which is `Key::C`.
constexpr KeyRange KEY_RANGES[] = {
    {SDLK_ESCAPE, SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, SDLK_DELETE, Key::Delete},
    {SDLK_TAB, SDLK_TAB, Key::Tab},
    {SDLK_SPACE, SDLK_SPACE, Key::Space},
    {SDLK_LEFT, SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, SDLK_RIGHT, Key::Right},
    {SDLK_UP, SDLK_UP, Key::Up},
    {SDLK_DOWN, SDLK_DOWN, Key::Down},
    {SDLK_a, SDLK_z, Key::A},
    {SDLK_0, SDLK_9, Key::Digit0},
    {SDLK_F1, SDLK_F12, Key::F1},
};

void FeedKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode code = event.keysym.sym;
  // Holding a key counts as one press, except for Backspace, whose repeats go on as further
  // presses so that it keeps erasing.
  if (event.repeat && code != SDLK_BACKSPACE) return;
  for (const auto& [first, last, key] : KEY_RANGES) {
    if (code >= first && code <= last) Input::FeedKey(Key(static_cast<int>(key) + code - first), event.state);
  }
}

double UnixSecondsNow() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string WindowHost::DefaultDataFolder() {
  // SDL allocates the path, so SDL must free it; the return copies it into a string first.
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(nullptr, PRODUCT_FOLDER), SDL_free);
  if (!path) throw std::runtime_error(fmt::format("there is no data folder: {}", SDL_GetError()));
  return path.get();
}

// The window is a member declared before `_size`, so it is open by the time its size is read. The
// swap interval further down applies to the current GL context, so it too has to come after the
// window.
WindowHost::WindowHost(LaunchOptions options)
    : Platform(std::move(options)), _window(GlWindow::OpenOnDisplay()), _size(_window->PixelSize()) {
  // The click that gives the window the focus also reaches the game as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  FitViewport();
  SDL_GL_SetSwapInterval(1);
  // SDL holds the screen saver off unless told otherwise.
  SDL_EnableScreenSaver();
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // Only for its rumble, which the game can do without.
  Audio::Open();
}

// Members are destroyed after this body, so the window still exists during `Shutdown`.
WindowHost::~WindowHost() {
  Shutdown();
  Audio::Close();
}

void WindowHost::Run() {
  SetIcon();
  SDL_ShowWindow(_window->Handle());

  const Stopwatch clock;
  double lastFrame = 0;
  double nextFrame = 0;
  while (!wantsToQuit) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (_isMinimised) {
      WaitInBackground();
      // Both times restart from now, so the time away is neither passed on as one huge frame nor
      // held against the schedule.
      lastFrame = nextFrame = clock.Seconds();
      continue;
    }

    const double now = clock.Seconds();
    // The exchange yields the previous start and stores this one, so a frame's length spans the
    // whole turn, its sleep included.
    RunFrame(now - std::exchange(lastFrame, now));

    // Frames are due at even steps, so that oversleeping does not add up; but a late one is not made up for.
    nextFrame = std::max(nextFrame + 1.0 / targetFrameRate, clock.Seconds());
    // With a target of 50 a step is 0.02 s. If the last due time was 1.00 and the work ends at
    // 1.005, this sleeps 15 ms, until 1.02; if it ends at 1.03, the due time becomes 1.03 and
    // there is no sleep.
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - clock.Seconds()));
  }
}

void WindowHost::WaitInBackground() {
  const Stopwatch away;
  Pause::SetInBackground(true);
  // Not SDL_WaitEvent, which polls a thousand times a second once it has game pads to watch.
  constexpr uint32_t NAP_MS = 100;
  // `Handle` changes both flags, so a restored window is noticed up to one nap late.
  while (_isMinimised && !wantsToQuit) {
    SDL_Delay(NAP_MS);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  }
  Time::Skip(away.Seconds());
  // When quitting, the game stays paused.
  if (!wantsToQuit) Pause::SetInBackground(false);
}

void WindowHost::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: wantsToQuit = true; break;
    case SDL_WINDOWEVENT: Handle(event.window); break;
    case SDL_MOUSEMOTION: Input::FeedPointerMove(PointerAt(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      Input::FeedPointerButton(PointerAt(event.button.x, event.button.y), event.button.state);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: FeedKey(event.key); break;
    case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, but on removal it is an instance id. The id is what gets
      // stored, as an index can shift when pads come and go. The pad opened last is the one that
      // rumbles.
      if (SDL_GameControllerOpen(event.cdevice.which)) _padId = SDL_JoystickGetDeviceInstanceID(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
      break;
  }
}

void WindowHost::Handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      _size = _window->PixelSize();
      FitViewport();
      break;
    // Releases that happen while another window has the focus do not arrive here, so without this
    // a key would stay held.
    case SDL_WINDOWEVENT_FOCUS_LOST: Input::FeedReleaseAll(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: _isMinimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: _isMinimised = false; break;
  }
}

// SDL reports the mouse in window units. At a density of 2, (100, 50) becomes (200, 100) in pixels
// before `ToScreen` converts it.
Vec2 WindowHost::PointerAt(int x, int y) const { return ToScreen(Vec2(x, y) * _window->PixelDensity()); }

void WindowHost::SetIcon() {
  const auto picture = Resources::Load<Texture>(ICON);
  if (!picture) return;
  Bitmap icon = picture->Read();
  // The surface borrows the bitmap's pixels, so `icon` must outlive it. SDL keeps its own copy for
  // the window, so both can go afterwards.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window->Handle(), surface);
  SDL_FreeSurface(surface);
}

void WindowHost::DrawFrame() {
  Graphics::DrawFrame();
  SDL_GL_SwapWindow(_window->Handle());
}

DateTime WindowHost::UtcNow() const { return DateTime::FromUnixSeconds(UnixSecondsNow()); }

DateTime WindowHost::LocalNow() const {
  const double now = UnixSecondsNow();
  const auto whole = static_cast<std::time_t>(now);
  std::tm local{};
  // `tm_gmtoff` is the offset east of UTC in seconds, summer time included: two hours ahead adds
  // 7200. The fraction of a second survives, as the offset is added to `now` and not to `whole`.
  localtime_r(&whole, &local);
  return DateTime::FromUnixSeconds(now + local.tm_gmtoff);
}

void WindowHost::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Error("[Host.OpenUrl] cannot open {}: {}", url, SDL_GetError());
}

void WindowHost::Rumble(float strength, float seconds) {
  // Null before a pad was opened and after it was closed, as `_padId` keeps the old id.
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(_padId);
  if (!pad) return;
  // Expects a strength in 0..1: 0.5 becomes 32767 of 65535.
  const auto speed = static_cast<uint16_t>(strength * UINT16_MAX);
  SDL_GameControllerRumble(pad, speed, speed, RoundToInt(std::min(seconds, LONGEST_RUMBLE) * 1000));
}

}  // namespace Engine
