/*
 * Sets up and tears down what one run of the engine shares, and converts between window and screen
 * points. The constructor opens the data folder, preferences and random numbers; content is opened
 * by a separate call. A subclass runs `Shutdown` in its own destructor, before the base closes the
 * files.
 */
#include "engine/host/Platform.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/host/Host.h"
#include "engine/host/Pause.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/Lifecycle.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"

namespace Engine {
namespace {

Platform* current = nullptr;

}  // namespace

std::vector<std::string> WithShippedContent(std::vector<std::string> folders) {
  for (std::string& folder : Resources::ShippedFolders()) folders.push_back(std::move(folder));
  return folders;
}

Platform& Platform::Current() {
  if (!current) Log::Fatal("[Platform.Current] no host is running");
  return *current;
}

Platform::Platform(LaunchOptions options) : _options(std::move(options)) {
  if (current) Log::Fatal("[Platform] another host is still running");
  Files::Open(_options.dataFolder);
  Prefs::Load();
  Random::Shared() = Random(_options.seed);
  // Comes last: if an earlier step throws, the destructor does not run, and no dead host is left
  // registered.
  current = this;
}

Platform::~Platform() {
  Input::Reset();
  Pause::Reset();
  Files::Close();
  current = nullptr;
}

void Platform::OpenContent() { Resources::Open(WithShippedContent(_options.contentFolders)); }

void Platform::FitViewport() {
  const glm::ivec2 window = WindowSize();
  const glm::ivec2 origin = Host::ScreenOrigin();
  const glm::ivec2 size = Host::ScreenSize();
  Graphics::SetViewport(window.x, window.y, {origin.x, origin.y, size.x, size.y});
}

void Platform::Shutdown() {
  // The game hears of the end while its scenes and resources still exist, and preferences are
  // saved after both are closed.
  Lifecycle::NotifyQuit();
  Scenes::Close();
  Resources::Close();
  Prefs::Save();
}

Vec2 Platform::ToScreen(Vec2 windowPoint) const {
  // Flips y and removes the left bar: in a window of 1920 by 1080, (600, 100) becomes (45, 980).
  return Vec2(windowPoint.x, WindowSize().y - windowPoint.y) - Host::ScreenOrigin();
}

Vec2 Platform::ToWindow(Vec2 screenPoint) const {
  // Undoes `ToScreen` in the opposite order, origin first and then the flip.
  const Vec2 point = screenPoint + Host::ScreenOrigin();
  return {point.x, WindowSize().y - point.y};
}

}  // namespace Engine
